/*
 * Times a hero's attack: onAttack strikes and starts the wait, and decreaseCD counts it down and
 * sets ready_ when it reaches 0.
 */
#include "game/battle/skills/NormalSkill.h"

#include "game/battle/FightModel.h"
#include "game/player/heroes/RoleBase.h"

namespace orvane {
namespace {

constexpr float kShortestTableInterval = 1;
constexpr float kLeastShareOfInterval = 0.1f;

} // namespace

bool NormalSkill::init(int templateId) {
    if (!initFromRoleRow(templateId, SKILL_TYPE::Normal, SKILL_EFFECT_TYPE::NormalAttack)) return false;
    const float interval = getRow()->getFloatData("autoCD");
    coolDown_ = baseInterval_ = interval < kShortestTableInterval ? 0 : interval;
    return true;
}

bool NormalSkill::onAttack() {
    Monster* target = FightModel::getInstance()->getRandomMonster();
    // Without a monster, ready_ and the wait stay as they are, so a later call can still strike.
    if (!target) return false;
    recordHit(target, getAttacker()->getFinalDamage());
    dealHits();
    coolDownLeft_ = calcMaxCD();
    ready_ = false;
    return true;
}

void NormalSkill::decreaseCD(float seconds) {
    if (coolDownLeft_ <= 0) return;
    // The upper bound cuts a running wait: with an interval of 2 and a reduction of 0.5, 1.8
    // seconds left become 1.
    coolDownLeft_ = std::clamp(coolDownLeft_ - seconds, 0.f, coolDown_.get());
    ready_ = coolDownLeft_ <= 0;
}

float NormalSkill::calcMaxCD() const {
    // At least a tenth remains: a reduction of 0.95 turns an interval of 2 into 0.2.
    return baseInterval_ * std::max(kLeastShareOfInterval, 1 - reduction_);
}

void NormalSkill::modifyCDByActiveSkill(float reduction) {
    reduction_ = reduction;
    coolDown_ = calcMaxCD();
}

} // namespace orvane
