#pragma once

#include "game/framework/ui/ModalLayer.h"

#include <string>

namespace orvane {

// The bubble that explains a skill. Creating it puts it on the running scene, pointing at a place in the world; the
// next tap anywhere closes it.
class UISkillTips : public ModalLayer {
public:
    // The unlock text is the level that opens the skill, or empty for a skill that is open.
    static void show(int skillId, Vec2 point, const std::string& unlockText) { create(skillId, point, unlockText); }
    static UISkillTips* create(int skillId, Vec2 point, const std::string& unlockText) {
        return make<UISkillTips>(skillId, point, unlockText);
    }
    UISkillTips(int skillId, Vec2 point, std::string unlockText);
    bool init() override;

private:
    void initUI();
    void pointAt(Vec2 point);
    void showInfo();

    int skillId_;
    Vec2 point_;
    std::string unlockText_;
};

} // namespace orvane
