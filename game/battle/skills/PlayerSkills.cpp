/*
 * Looks the skills up through RoleModel on each call and stores none of them here.
 */
#include "game/battle/skills/PlayerSkills.h"

#include "game/player/heroes/RoleModel.h"

namespace orvane {
namespace {

const CrystalRoleBase* crystal() {
    return RoleModel::getInstance()->getCrystalBaseRole();
}

} // namespace

// The span owns nothing: it is a view into storage held elsewhere and must not outlive it.
std::span<const engine::RefPtr<ActiveSkill>> getActiveSkill() {
    if (!crystal()) return {};
    return crystal()->getActiveSkills();
}

std::vector<NormalSkill*> getNormalSkill() {
    std::vector<NormalSkill*> skills;
    skills.reserve(kHeroCount);
    for (const OrvaneRoleBase* hero : RoleModel::getInstance()->getOrvaneBaseList()) {
        // The second test keeps null pointers out of the list, so callers need not check the
        // entries.
        if (hero->getOpenState() && hero->getNormalSkill()) skills.push_back(hero->getNormalSkill());
    }
    return skills;
}

ClickSkill* getClickSkill() {
    return crystal() ? crystal()->getClickSkill() : nullptr;
}

AutoSkill* getAutoSkill() {
    return crystal() ? crystal()->getAutoSkill() : nullptr;
}

} // namespace orvane
