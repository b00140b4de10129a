#pragma once

#include "game/battle/skills/AbstractSkill.h"

namespace orvane {

// The crystal's automatic taps: some times a second, a random monster takes the last tap's damage.
class AutoSkill : public AbstractSkill {
public:
    static AutoSkill* create(int templateId) { return engine::make<AutoSkill>(templateId); }
    bool init(int templateId) override;

    bool isReady() const { return tapsPerSecond_ > 0 && coolDownLeft_ <= 0; }
    bool onAttack() override;
    void decreaseCD(float seconds);

    // Counts the taps per second anew and gives the time between two; 0 when there are none.
    float calcMaxCD();
    // Replaces the extra taps per second.
    void modifyAtkTimesByActiveSkill(int taps);

private:
    int baseTaps_ = 0;
    int tapsPerSecond_ = 0;
    Masked<int> activeBonus_;
};

} // namespace orvane
