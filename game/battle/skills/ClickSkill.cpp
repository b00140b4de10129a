/*
 * Turns a tap into one strike: launch stores the touched monster, and onAttack works out the
 * damage, deals it, sets the gold and starts the cooldown.
 */
#include "game/battle/skills/ClickSkill.h"

#include "game/commerce/cards/CardModel.h"
#include "game/equipment/gems/GemModel.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {
namespace {

constexpr float kCoolDown = 0.05f;

} // namespace

void ClickSkill::launch(Monster* target) {
    // Until the strike starts the cooldown, a later touch replaces the target.
    if (isReady() && target) target_ = target;
}

bool ClickSkill::onAttack() {
    if (!target_) return false;
    // Records the hit from target_, so it runs before dealHits and disarm.
    calcClickDmg();
    dealHits();
    result_.gold = std::max(goldPerTap_, 0);
    coolDownLeft_ = kCoolDown;
    disarm();
    return true;
}

void ClickSkill::decreaseCD(float seconds) {
    coolDownLeft_ = std::max(coolDownLeft_ - seconds, 0.f);
}

ValueUnit ClickSkill::getClickDmg() {
    if (!lastDamage_.isValid()) calcClickDmg();
    return lastDamage_;
}

const HarmParam& ClickSkill::calcClickDmg() {
    const RoleModel* roles = RoleModel::getInstance();
    const ValueUnit fromHeroes = roles->getTotalOrvaneDamage() * roles->getTotalTransDmgToCrystal();
    // The two bonuses add up: 0.5 and 0.25 give a factor of 1.75, not 1.875.
    const float factor = 1 + GemModel::getInstance()->getAddDmgToCrystal() +
                         CardModel::getInstance()->getCardSkillsValue(CARD_SKILLS_VALUE::TapDamage);
    lastDamage_ = (getAttacker()->getDamage() + fromHeroes) * factor;
    return recordHit(target_, lastDamage_);
}

} // namespace orvane
