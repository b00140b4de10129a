#pragma once

#include "game/battle/skills/AbstractSkill.h"

namespace orvane {

// The player's tap. A touch arms it, and it strikes in the next frame of the fight. Owned by the crystal.
class ClickSkill : public AbstractSkill {
public:
    static ClickSkill* create() { return engine::make<ClickSkill>(); }
    ClickSkill() { setSkillType(SKILL_TYPE::Click); }

    // Ignored while the tap cools down.
    void launch(Monster* target);
    // Forgets a touch that has not struck yet, so that it does not carry over into the next fight.
    void disarm() { target_.reset(); }
    bool isActived() const { return target_; }
    bool isReady() const { return coolDownLeft_ <= 0; }
    bool onAttack() override;
    void decreaseCD(float seconds);

    // Of the last tap, before its critical roll.
    ValueUnit getClickDmg();

    // Replaces the gold that each tap earns.
    void addGoldByActiveSkill(int gold) { goldPerTap_ = gold; }
    int getGoldByActiveSkill() const { return goldPerTap_; }

private:
    const HarmParam& calcClickDmg();

    engine::RefPtr<Monster> target_;
    ValueUnit lastDamage_;
    int goldPerTap_ = 0;
};

} // namespace orvane
