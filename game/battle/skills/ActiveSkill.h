#pragma once

#include "game/battle/skills/AbstractSkill.h"
#include "game/framework/utils/Observable.h"

namespace orvane {

class AST_Base;

// What an active skill tells its button. The event's type is the skill's id.
struct SkillClock {
    enum class Kind { CoolDown, Duration };

    Kind kind;
    float value; // the seconds of cool-down left, or the percentage of the duration left
};

// One of the crystal's seven skills. It goes from ready to armed, then runs for its duration if it has one, then cools
// down; the cool-down survives a restart. What it does is up to its AST_Base. Owned by the crystal.
class ActiveSkill : public AbstractSkill, public Observable {
public:
    static ActiveSkill* create(int skillId) { return engine::make<ActiveSkill>(skillId); }
    bool init(int skillId) override;

    // Arms a ready skill: it takes effect in the next frame of a fight.
    void launch() { armed_ = armed_ || ready_; }
    bool isActived() const { return armed_; }
    // Stays true while the effect runs.
    bool isReady() const { return ready_; }
    bool isRunning() const { return running_; }
    float getCoolDownLeft() const { return coolDownLeft_; }

    bool onAttack() override;
    void decreaseCD(float seconds);
    void decreaseDuration(float seconds);
    // Ends a running effect at once.
    void initSkillDurationState() { decreaseDuration(durationLeft_); }

private:
    void initSkillState();
    void parseSkillEffectParam();
    void resetCD();
    void setRecordCD() const;
    void updateUI(SkillClock clock) { notify(getSkillId(), &clock); }

    bool ready_ = false;
    bool armed_ = false;
    bool running_ = false;
    engine::RefPtr<AST_Base> effect_;
};

} // namespace orvane
