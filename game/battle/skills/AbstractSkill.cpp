/*
 * Loads a skill from its table row and works out its strikes. A derived skill calls recordHit(),
 * which rolls for a critical hit and stores the outcome in result_, and then dealHits(), which
 * applies it to the monsters. The views read the same result afterwards, so what is shown matches
 * what was dealt.
 */
#include "game/battle/skills/AbstractSkill.h"

#include "game/equipment/gems/GemModel.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/heroes/RoleModel.h"

#include <cstdlib>

namespace orvane {
namespace {

// From 0 up to, but without, 1.
double rollDie() {
    // lrand48() gives whole numbers below 2^31, so dividing by 2^31 stays below 1; 2^30 becomes
    // 0.5.
    return std::ldexp(static_cast<double>(lrand48()), -31);
}

float gemCritChance(ROLE_BASE_TYPE role) {
    if (role == kNoRole) return 0;
    GemModel* gems = GemModel::getInstance();
    return role == kCrystalRole ? gems->getAddCritProbToCrystal() : gems->getAddCritProbToOrvane();
}

} // namespace

bool AbstractSkill::init(int skillId) {
    row_ = DataManager::getInstance()->searchSkillById(skillId);
    if (!row_) return false;
    skillId_ = skillId;
    type_ = SKILL_TYPE{row_->getIntData("skillTyp")};
    targetType_ = TARGET_TYPE{row_->getIntData("target")};
    effectType_ = SKILL_EFFECT_TYPE{row_->getIntData("effeTyp")};
    valueType_ = SKILL_VALUE_TYPE{row_->getIntData("valueTyp")};
    effectIds_ = StringFormat::intList(row_->getStringData("skillEffe"));
    baseValue_ = row_->getFloatData("valueBS");
    levelValue_ = row_->getIntData("valueLV");
    duration_ = static_cast<float>(row_->getIntData("time"));
    // Starts with the whole cool-down ahead; ActiveSkill replaces this with what its saved record
    // leaves.
    coolDownLeft_ = coolDown_ = static_cast<float>(row_->getIntData("skillCd"));
    return true;
}

// Sets only the row, the id and two of the kinds; values and times keep their defaults for the
// derived skill to fill. On false there is no row to read.
bool AbstractSkill::initFromRoleRow(int templateId, SKILL_TYPE type, SKILL_EFFECT_TYPE effect) {
    row_ = DataManager::getInstance()->searchRoleBaseById(templateId);
    skillId_ = templateId;
    type_ = type;
    effectType_ = effect;
    return row_ != nullptr;
}

bool AbstractSkill::checkSkill(SKILL_TYPE type, TARGET_TYPE target, SKILL_EFFECT_TYPE effect,
                               SKILL_VALUE_TYPE value) const {
    return type_ == type && targetType_ == target && effectType_ == effect && valueType_ == value;
}

float AbstractSkill::calcSkillEffectValue(int level) const {
    // Level 1 gives the base value alone. With a base of 10 and 2 per level, level 5 gives 10 + 4
    // * 2 = 18.
    return baseValue_ + static_cast<float>((level - 1) * levelValue_);
}

// Needs an attacker. The sum has no cap: from 1 up every hit is critical, as the die stays below
// 1.
float AbstractSkill::critChance() const {
    float chance = attacker_->getCritProb() + gemCritChance(attacker_->getType());
    chance += RoleModel::getInstance()->getTotalAddCPToCrystal();
    if (type_ == SKILL_TYPE::Click || type_ == SKILL_TYPE::Auto) chance += clickCritBonus_;
    if (type_ == SKILL_TYPE::Normal) chance += normalCritBonus_;
    return chance;
}

float AbstractSkill::calcCritMultiple() const {
    const float chance = critChance();
    // The die can give exactly 0, which would make a chance of 0 critical without the first test.
    const bool critical = chance > 0 && chance >= rollDie();
    if (!critical) return 1;
    return attacker_->getCritRatio() + GemModel::getInstance()->getAddCritRatioToAll() + clickCritRatioBonus_;
}

const HarmParam& AbstractSkill::recordHit(Monster* target, const ValueUnit& damage) {
    result_.clear();
    result_.attacker = attacker_;
    const float multiple = calcCritMultiple();
    // A critical roll whose factor is 1 or less counts as a plain hit and leaves the damage as it
    // was.
    const bool critical = multiple > 1;
    return result_.hits.emplace_back(HarmParam{target, critical, critical ? damage * multiple : damage});
}

// Call once per recorded result, as each call deals the damage again.
void AbstractSkill::dealHits() const {
    for (const HarmParam& hit : result_.hits)
        hit.target->onHarm(hit.damage);
}

} // namespace orvane
