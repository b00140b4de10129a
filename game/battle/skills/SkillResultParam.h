#pragma once

#include "game/battle/Monster.h"

#include <string>
#include <vector>

namespace orvane {

class RoleBase;

// One hit on one monster.
struct HarmParam {
    engine::RefPtr<Monster> target;
    bool critical = false;
    ValueUnit damage;
    bool skillHit = false; // dealt by an active skill itself
};

// One visual effect of an active skill's cast: a row of SKILL_EFFECT.
struct SkillEffectParam {
    enum class Position { None = 0, Crystal = 1, Heroes = 2, Screen = 3 };

    int skillId = -1;
    int effectId = -1; // also names its skeleton
    Position position = Position::None;
    bool loop = false;      // plays for as long as the skill runs
    bool effective = false; // the cast's hits are shown with this effect
    std::string keyEvent;   // at this event of its animation; at once when empty
};

// What a skill did in its last strike, for the fight layer to show.
struct SkillResultParam {
    int skillId = -1; // of an active skill
    RoleBase* attacker = nullptr;
    std::vector<HarmParam> hits;
    std::vector<SkillEffectParam> effects;
    bool launched = false; // the first frame of an active skill
    int gold = 0;          // earned by a tap

    void clear();
};

} // namespace orvane
