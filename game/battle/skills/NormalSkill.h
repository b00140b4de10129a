#pragma once

#include "game/battle/skills/AbstractSkill.h"

namespace orvane {

// A hero's own attack: at its interval, a random monster takes the hero's damage. Owned by that hero.
class NormalSkill : public AbstractSkill {
public:
    static NormalSkill* create(int templateId) { return engine::make<NormalSkill>(templateId); }
    bool init(int templateId) override;

    bool isReady() const { return ready_; }
    bool onAttack() override;
    void decreaseCD(float seconds);

    // The interval in force.
    float calcMaxCD() const;
    // Replaces the share by which the interval is cut; a wait that is under way is cut too.
    void modifyCDByActiveSkill(float reduction);

private:
    bool ready_ = true;
    Masked<float> reduction_;
    Masked<float> baseInterval_;
};

} // namespace orvane
