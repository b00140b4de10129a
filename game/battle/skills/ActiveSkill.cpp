/*
 * Runs the clocks of an active skill and saves its cool-down. onAttack() asks the AST_Base for the
 * effect; the first success is the cast, which fills the cool-down and starts the duration if
 * there is one. decreaseDuration() ends the run, and only then does decreaseCD() count down to
 * ready. Both tell the observers about each step.
 */
#include "game/battle/skills/ActiveSkill.h"

#include "game/battle/skills/ActiveSkillEffects.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/utils/LocalTimer.h"

namespace orvane {
namespace {

SkillEffectParam readEffect(int skillId, int effectId, const RowData& row) {
    const bool effective = row.getIntData("effective") == 1;
    // A "continued" of 0 means that the animation loops. The key event matters only for an
    // effective effect, the only kind that shows hits.
    return {.skillId = skillId,
            .effectId = effectId,
            .position = SkillEffectParam::Position{row.getIntData("position")},
            .loop = row.getIntData("continued") == 0,
            .effective = effective,
            .keyEvent = effective && row.getIntData("key") == 1 ? "atk" : ""};
}

} // namespace

bool ActiveSkill::init(int skillId) {
    if (!AbstractSkill::init(skillId)) return false;
    setSkillType(SKILL_TYPE::Active);
    initSkillState();
    return true;
}

void ActiveSkill::initSkillState() {
    effect_ = createActiveSkillBase(this);
    const CLocalData* store = CLocalData::getInstance();
    const std::int64_t stamp =
        std::max<std::int64_t>(store->getLongForKeyValue(localkey::skillCoolDownStamp(getSkillId())), 0);
    // Never negative, so a clock that went back can't lengthen the wait.
    const std::int64_t elapsed = std::max<std::int64_t>(LocalTimer::getInstance()->getCurServerTime() - stamp, 0);
    // Capped by the table's cool-down, in case the saved one is longer.
    const float stored =
        std::min<float>(store->getLongForKeyValue(localkey::skillCoolDownLeft(getSkillId())), coolDown_);
    // With 100 seconds saved, 30 elapsed leave 70, and 150 elapsed leave 0, which makes the skill
    // ready.
    coolDownLeft_ = std::max(stored - static_cast<float>(elapsed), 0.f);
    ready_ = coolDownLeft_ <= 0;
    durationLeft_ = duration_;
}

bool ActiveSkill::onAttack() {
    result_.clear();
    result_.skillId = getSkillId();
    result_.attacker = getAttacker();
    // A failed cast leaves armed_ and the cool-down alone, so the skill can try again in a later
    // frame.
    if (!effect_ || !effect_->onAttack(result_)) return false;
    dealHits();
    // Later frames of a run deal their hits but must not launch the effects or refill the
    // cool-down again.
    if (running_) return true;

    result_.launched = true;
    parseSkillEffectParam();
    // Without a duration the skill goes straight from the cast to its cool-down.
    running_ = ready_ = duration_ > 0;
    // Saved already at the cast, so after a restart in mid-run the skill is found cooling down.
    resetCD();
    return true;
}

void ActiveSkill::parseSkillEffectParam() {
    for (const int effectId : effectIds_) {
        if (const RowData* row = DataManager::getInstance()->searchSkillEffectById(effectId))
            result_.effects.push_back(readEffect(getSkillId(), effectId, *row));
    }
}

void ActiveSkill::decreaseCD(float seconds) {
    if (running_ || coolDownLeft_ <= 0) return;
    coolDownLeft_ = std::max(coolDownLeft_ - seconds, 0.f);
    if (coolDownLeft_ <= 0) {
        // The arming lasts from launch() to here; left set, isActived() would report a launch that
        // nobody made.
        armed_ = false;
        ready_ = true;
        setRecordCD();
    }
    updateUI({SkillClock::Kind::CoolDown, coolDownLeft_});
}

void ActiveSkill::decreaseDuration(float seconds) {
    if (!running_) return;
    durationLeft_ -= seconds;
    if (durationLeft_ <= 0) {
        ready_ = running_ = false;
        // Refilled for the next cast.
        durationLeft_ = duration_;
        effect_->onAttackEnd();
    }
    // Only a duration above 0 can run, so the division holds; 5 of 20 seconds left gives 25.
    updateUI({SkillClock::Kind::Duration, durationLeft_ / duration_ * 100});
}

void ActiveSkill::resetCD() {
    coolDownLeft_ = coolDown_;
    setRecordCD();
}

// Time and remainder belong together: initSkillState() subtracts the time since the stamp from the
// remainder.
void ActiveSkill::setRecordCD() const {
    const CLocalData* store = CLocalData::getInstance();
    const std::int64_t now = LocalTimer::getInstance()->getCurServerTime();
    store->setStringForKeyValue(localkey::skillCoolDownStamp(getSkillId()), std::to_string(now));
    store->setStringForKeyValue(localkey::skillCoolDownLeft(getSkillId()), std::to_string(coolDownLeft_.get()));
}

} // namespace orvane
