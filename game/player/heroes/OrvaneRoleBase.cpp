/*
 * Gives a hero its normal attack and its passive skills, and turns the opened passives into bonus
 * figures. The getters differ in the target and value kind they hand to sumPassives(), which adds
 * up the matching skills afresh on each call, so no stored sum needs refreshing after a level-up.
 * The sums for the hero itself also pull in RoleModel's totals over the heroes, while the
 * crystal's sums can be picked by value kind through getSEVCallback().
 */
#include "game/player/heroes/OrvaneRoleBase.h"

#include "game/battle/skills/NormalSkill.h"
#include "game/battle/skills/PassiveSkill.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {

using enum AbstractSkill::SKILL_VALUE_TYPE;
using Target = AbstractSkill::TARGET_TYPE;

bool OrvaneRoleBase::init(ROLE_BASE_TYPE type) {
    const bool ready = RoleBase::init(type);
    // Without a table row the interval keeps its initial 1.
    if (const RowData* row = currentRow()) attackInterval_ = row->getFloatData("autoCD");
    return ready;
}

bool OrvaneRoleBase::isPreOpen() const {
    // The slot before this one; where the lookup finds none, nothing has to be recruited first.
    const OrvaneRoleBase* previous = RoleModel::getInstance()->getOrvaneBaseByType(getType() - 1);
    return !previous || previous->getOpenState();
}

void OrvaneRoleBase::setAppendRole(RoleAppend* skin) {
    // Null is ignored, so a skin once put on can be replaced here but not taken off.
    if (!skin || skin->getType() == getSkinType()) return;
    skin_ = skin;
    skin_->setUsedState(true);
}

void OrvaneRoleBase::initBaseSkill() {
    normalSkill_ = NormalSkill::create(getTemId());
    if (normalSkill_) normalSkill_->setAttacker(this);
}

void OrvaneRoleBase::updateSkillList() {
    passiveSkills_ = createChainSkills<PassiveSkill>();
}

std::vector<AbstractSkill*> OrvaneRoleBase::getSkills() const {
    return {passiveSkills_.begin(), passiveSkills_.end()};
}

int OrvaneRoleBase::doOpenSkill(int templateId) {
    const int opened = RoleBase::doOpenSkill(templateId);
    // Compares the skill that the base reports as opened, not the one asked for.
    if (opened == kRebirthSkill) doReborn();
    return opened;
}

void OrvaneRoleBase::doReborn() {
    // Replaces the passives, so pointers from an earlier getSkills() may be dead afterwards.
    if (areAllSkillsOpen()) updateSkillList();
}

float OrvaneRoleBase::sumPassives(Target target, AbstractSkill::SKILL_VALUE_TYPE value) const {
    float sum = 0;
    for (const PassiveSkill* skill : passiveSkills_) {
        if (skill->getIsOpened() && skill->checkSkill(AbstractSkill::SKILL_TYPE::Passive, target,
                                                      AbstractSkill::SKILL_EFFECT_TYPE::PassiveBonus, value))
            sum += skill->calcSkillEffectValue(getLevel());
    }
    return sum;
}

float OrvaneRoleBase::getAddDamageToSelf() const {
    // This hero's own gift to all heroes is already in the model's total; adding
    // getAddDamageToAllOrvane() as well would count it twice.
    return sumPassives(Target::Self, Damage) + RoleModel::getInstance()->getTotalAddDmgToAllOrvane();
}

float OrvaneRoleBase::getAddDamageToAllOrvane() const {
    return sumPassives(Target::AllHeroes, Damage);
}

float OrvaneRoleBase::getAddDamageToCrystal() const {
    return sumPassives(Target::Crystal, Damage);
}

float OrvaneRoleBase::getSubIntervalToSelf() const {
    return sumPassives(Target::Self, SubInterval) + RoleModel::getInstance()->getSubIntervalToAllOrvane();
}

float OrvaneRoleBase::getSubIntervalToAllOrvane() const {
    return sumPassives(Target::AllHeroes, SubInterval);
}

float OrvaneRoleBase::getTransDamageToCrystal() const {
    return sumPassives(Target::Bonus, TransDamage);
}

float OrvaneRoleBase::getAddCritProbToSelf() const {
    return sumPassives(Target::Self, CritProb) + RoleModel::getInstance()->getTotalAddCPToAllOrvane();
}

float OrvaneRoleBase::getAddCritProbToAllOrvane() const {
    return sumPassives(Target::AllHeroes, CritProb);
}

float OrvaneRoleBase::getAddCritProbToCrystal() const {
    return sumPassives(Target::Crystal, CritProb);
}

float OrvaneRoleBase::getAddCritRatioToSelf() const {
    return sumPassives(Target::Self, CritRatio) + RoleModel::getInstance()->getTotalAddCRToAllOrvane();
}

float OrvaneRoleBase::getAddCritRatioToAllOrvane() const {
    return sumPassives(Target::AllHeroes, CritRatio);
}

float OrvaneRoleBase::getAddCritRatioToCrystal() const {
    return sumPassives(Target::Crystal, CritRatio);
}

float OrvaneRoleBase::getAddCoinToNormalCustomer() const {
    // CoinAll is folded in: 0.2 for normal customers and 0.1 for all give 0.3, so a caller must
    // not add getAddCoinToAllCustomer() again.
    return sumPassives(Target::Bonus, CoinNormal) + getAddCoinToAllCustomer();
}

float OrvaneRoleBase::getAddCoinToEliteCustomer() const {
    return sumPassives(Target::Bonus, CoinElite) + getAddCoinToAllCustomer();
}

float OrvaneRoleBase::getAddCoinToAllCustomer() const {
    return sumPassives(Target::Bonus, CoinAll);
}

OrvaneRoleBase::BonusSum OrvaneRoleBase::getSEVCallback(AbstractSkill::SKILL_VALUE_TYPE value) {
    switch (value) {
    case Damage: return &OrvaneRoleBase::getAddDamageToCrystal;
    case CritProb: return &OrvaneRoleBase::getAddCritProbToCrystal;
    case CritRatio: return &OrvaneRoleBase::getAddCritRatioToCrystal;
    case TransDamage: return &OrvaneRoleBase::getTransDamageToCrystal;
    case CoinNormal: return &OrvaneRoleBase::getAddCoinToNormalCustomer;
    case CoinElite: return &OrvaneRoleBase::getAddCoinToEliteCustomer;
    // SubInterval and CoinAll end here; the CoinAll share still arrives through the two coin sums
    // above.
    default: return nullptr;
    }
}

} // namespace orvane
