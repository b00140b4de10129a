#include "game/battle/skills/SkillResultParam.h"

namespace orvane {

// Field by field, so that the lists keep their memory from strike to strike.
void SkillResultParam::clear() {
    skillId = -1;
    attacker = nullptr;
    hits.clear();
    effects.clear();
    launched = false;
    gold = 0;
}

} // namespace orvane
