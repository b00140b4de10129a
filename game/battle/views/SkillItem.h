#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/Observer.h"

#include <functional>

namespace engine {
class RadialProgress;
}

namespace orvane {

class ActiveSkill;

// One button of the skill bar, which owns it. It shows its skill's state: a ring that runs down with the effect, then a
// dimmed icon with a count-down.
class SkillItem : public Node, public Observer {
public:
    static constexpr float kDiameter = 89.65f;
    // The heights, in the bar, between which a button can be dragged. At the upper one it is cast.
    static constexpr float kMaxShiftY = 50;
    static constexpr float kMinShiftY = -20;
    static constexpr float kShiftBaseY = 55;
    static constexpr float kSlideSeconds = 0.12f;
    static constexpr float kTouchedScale = 20.f / 11;

    static SkillItem* create(ActiveSkill* skill, int index, Vec2 home) { return make<SkillItem>(skill, index, home); }
    SkillItem(ActiveSkill* skill, int index, Vec2 home);

    ActiveSkill* getSkill() const { return skill_; }
    int getIndex() const { return index_; }
    Vec2 getHome() const { return home_; }
    // How far this button dips when the dragged one is cast.
    float getCurMinShiftY() const { return curMinShiftY_; }

    // It may be cast.
    bool isEnabled() const { return enabled_; }
    void setEnable(bool enabled);
    void setFinishedListener(std::function<void()> listener) { onFinished_ = std::move(listener); }
    void updateSelf(const ObserverEvent& event) override;

    void onClickEnter();
    // Follows the finger on the dragged button, the more the nearer it stands to that.
    void onClickMove(const Touch& touch, const SkillItem& dragged);
    void onClickLeave();
    void onClickExit();

private:
    void showRunning(float percentLeft);
    void showCoolDown(float secondsLeft);
    void showIcon(Tint tint);

    RefPtr<ActiveSkill> skill_;
    int index_;
    Vec2 home_;
    float curMinShiftY_ = 0;
    ImageView* icon_;
    RadialProgress* ring_;
    Text* timeLabel_;
    std::function<void()> onFinished_;
    bool enabled_ = false;
    bool running_ = false;
};

} // namespace orvane
