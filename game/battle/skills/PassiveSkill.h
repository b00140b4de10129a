#pragma once

#include "game/battle/skills/AbstractSkill.h"

namespace orvane {

// A hero's bonus. It never strikes: the hero's record sums the values of those that are opened.
class PassiveSkill : public AbstractSkill {
public:
    static PassiveSkill* create(int skillId) { return engine::make<PassiveSkill>(skillId); }

    bool init(int skillId) override {
        if (!AbstractSkill::init(skillId)) return false;
        setSkillType(SKILL_TYPE::Passive);
        return true;
    }
};

} // namespace orvane
