/*
 * Takes a wave from its opening through the striking to its end. A phase marks itself done in one
 * update and acts on that in the next. StateAttack gathers the skills that struck, has the view
 * show them, and calls FightController::endFight when the field is clear.
 */
#include "game/battle/FightStates.h"

#include "game/battle/FightController.h"
#include "game/battle/FightModel.h"
#include "game/battle/LayerFighter.h"
#include "game/battle/skills/ActiveSkill.h"
#include "game/battle/skills/AutoSkill.h"
#include "game/battle/skills/ClickSkill.h"
#include "game/battle/skills/NormalSkill.h"
#include "game/battle/skills/PlayerSkills.h"

namespace orvane {

void StateStart::update(float) {
    if (waiting_) return;
    if (done_) return handOverTo<StateAttack>();
    if (FightModel::getInstance()->getFightType() != FIGHT_TYPE::Normal) {
        for (ActiveSkill* skill : getActiveSkill())
            skill->initSkillDurationState();
    }
    done_ = true;
}

void StateAttack::update(float seconds) {
    if (done_) return handOverTo<StateEnd>();
    // Waiting holds back the strikes only, so cooldowns run on meanwhile. onAttack may end the
    // fight and have the machine drop this state; the static call after it uses none of its
    // members.
    if (!waiting_) onAttack();
    onDecreaseCD(seconds);
}

void StateAttack::onAttack() {
    strike();
    updateUI();
    // Dead monsters alone aren't enough: the last one must also have finished dying, or its end
    // would be cut short.
    if (const FightModel* fight = FightModel::getInstance(); fight->isFieldCleared() && fight->isAllMonsterDead()) {
        done_ = true;
        FightController::getInstance()->endFight();
    }
}

void StateAttack::updateUI() {
    if (!strikes_.empty() && view_) view_->onAttack(strikes_);
}

void StateAttack::strike() {
    strikes_.clear();
    for (ActiveSkill* skill : getActiveSkill()) {
        if (skill->isActived() && skill->isReady() && skill->onAttack()) strikes_.push_back(skill);
    }
    for (NormalSkill* skill : getNormalSkill()) {
        if (skill->isReady() && skill->onAttack()) strikes_.push_back(skill);
    }
    if (ClickSkill* tap = getClickSkill(); tap && tap->isActived() && tap->isReady()) {
        tap->onAttack();
        strikes_.push_back(tap);
    }
    if (AutoSkill* autoTap = getAutoSkill(); autoTap && autoTap->isReady() && autoTap->onAttack())
        strikes_.push_back(autoTap);
}

void StateAttack::onDecreaseCD(float seconds) {
    for (ActiveSkill* skill : getActiveSkill()) {
        // A running effect holds its cooldown back: with 5 seconds of effect and 20 of cooldown
        // left, both are spent after 25.
        if (skill->isRunning())
            skill->decreaseDuration(seconds);
        else
            skill->decreaseCD(seconds);
    }
    for (NormalSkill* skill : getNormalSkill())
        skill->decreaseCD(seconds);
    if (ClickSkill* tap = getClickSkill()) tap->decreaseCD(seconds);
    if (AutoSkill* autoTap = getAutoSkill()) autoTap->decreaseCD(seconds);
}

void StateEnd::update(float) {
    if (waiting_) return;
    // Only the state goes; the schedule stays, so the view is still updated.
    if (done_) return finish();
    done_ = true;
}

void StateAttackEnd::update(float) {
    if (waiting_) return;
    if (done_) return handOverTo<StateEnd>();
    done_ = FightModel::getInstance()->isAllMonsterDead();
    if (!done_) handOverTo<StateAttack>();
}

} // namespace orvane
