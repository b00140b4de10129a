/*
 * Builds the crystal's skills and makes the crystal the attacker of its tap, automatic and active
 * ones.
 */
#include "game/player/heroes/CrystalRoleBase.h"

#include "game/battle/skills/ActiveSkill.h"
#include "game/battle/skills/AutoSkill.h"
#include "game/battle/skills/ClickSkill.h"

namespace orvane {

void CrystalRoleBase::initBaseSkill() {
    clickSkill_ = ClickSkill::create();
    if (clickSkill_) clickSkill_->setAttacker(this);
    autoSkill_ = AutoSkill::create(getTemId());
    if (autoSkill_) autoSkill_->setAttacker(this);
}

void CrystalRoleBase::updateSkillList() {
    activeSkills_ = createChainSkills<ActiveSkill>();
    for (ActiveSkill* skill : activeSkills_)
        skill->setAttacker(this);
}

std::vector<AbstractSkill*> CrystalRoleBase::getSkills() const {
    // Plain pointers: activeSkills_ keeps the ownership, and the next updateSkillList() may free
    // these skills.
    return {activeSkills_.begin(), activeSkills_.end()};
}

} // namespace orvane
