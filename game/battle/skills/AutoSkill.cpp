/*
 * Strikes a random monster at a steady rate. The rate sums the row's taps, the charge bonus and
 * the active skill's bonus, and calcMaxCD() must run for a change in them to count.
 */
#include "game/battle/skills/AutoSkill.h"

#include "game/battle/FightModel.h"
#include "game/battle/skills/ClickSkill.h"
#include "game/battle/skills/PlayerSkills.h"
#include "game/commerce/charge/ChargeModel.h"
#include "game/framework/data/RowData.h"

namespace orvane {

bool AutoSkill::init(int templateId) {
    if (!initFromRoleRow(templateId, SKILL_TYPE::Auto, SKILL_EFFECT_TYPE::AutoTaps)) return false;
    baseTaps_ = std::max(getRow()->getIntData("autoCD"), 0);
    coolDown_ = calcMaxCD();
    return true;
}

bool AutoSkill::onAttack() {
    Monster* target = FightModel::getInstance()->getRandomMonster();
    // With no monster to hit the cool-down stays spent, so the tap remains due.
    if (!target) return false;
    recordHit(target, getClickSkill()->getClickDmg());
    dealHits();
    // Counted anew after each tap, which picks up a changed charge bonus.
    coolDownLeft_ = calcMaxCD();
    return true;
}

void AutoSkill::decreaseCD(float seconds) {
    if (tapsPerSecond_ > 0) coolDownLeft_ = std::max(coolDownLeft_ - seconds, 0.f);
}

float AutoSkill::calcMaxCD() {
    tapsPerSecond_ = baseTaps_ + ChargeModel::getInstance()->getAutoTime() + activeBonus_;
    // 4 taps a second give 0.25 seconds between two.
    return tapsPerSecond_ > 0 ? 1.f / static_cast<float>(tapsPerSecond_) : 0;
}

void AutoSkill::modifyAtkTimesByActiveSkill(int taps) {
    // Set, not added, so 0 takes the bonus back. A wait already begun keeps its length.
    activeBonus_ = taps;
    coolDown_ = calcMaxCD();
}

} // namespace orvane
