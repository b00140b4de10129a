/*
 * Turns taps into strikes and strikes into pictures. A touch on the field becomes a launch of the
 * click skill on the monster under it; later onAttack() receives the skills that struck and counts
 * them, moves the attackers and shows hits or plays effects. The rules have dealt the damage by
 * then, so nothing here changes a monster's health. A launched skill may hold its hits back until
 * its animation reaches the right moment, and looping effects stay in skillEffects_ until
 * onSkillFinished() clears them.
 */
#include "game/battle/LayerFighter.h"

#include "game/battle/FightModel.h"
#include "game/battle/skills/ClickSkill.h"
#include "game/battle/skills/PlayerSkills.h"
#include "game/battle/views/FormationPanel.h"
#include "game/battle/views/GoldDrops.h"
#include "game/battle/views/MonsterField.h"
#include "game/battle/views/UICrystal.h"
#include "game/battle/views/UIMonster.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/utils/SoundUtils.h"
#include "game/player/heroes/RoleBase.h"

namespace orvane {
namespace {

using SkillType = AbstractSkill::SKILL_TYPE;

constexpr Rect kTapArea{{}, MonsterField::kSize};

// Counts a strike for the settlement.
void calcData(const AbstractSkill& skill) {
    FightModel* fight = FightModel::getInstance();
    const SkillResultParam& result = skill.getResult();
    // True only for the strike that casts the skill, so one that runs for many frames counts once.
    if (result.launched) fight->addTimes(enDATA_TIMES_TYPE::ActiveSkills, 1);
    if (skill.getSkillType() != SkillType::Click) return;
    fight->addTimes(enDATA_TIMES_TYPE::Taps, 1);
    fight->addTimes(enDATA_TIMES_TYPE::CriticalTaps,
                    static_cast<int>(std::ranges::count_if(result.hits, &HarmParam::critical)));
    fight->addTimes(enDATA_TIMES_TYPE::TapGold, result.gold);
}

// Hits on monsters that have left the field, as those of an ended fight have, show nothing.
void showHits(const MonsterField& field, const AbstractSkill& skill, const std::vector<HarmParam>& hits) {
    for (const HarmParam& hit : hits) {
        if (UIMonster* view = field.getViewOf(hit.target)) view->onAttacked(skill, hit);
    }
}

// For hits that no effect will show: the killed must still fall, or the wave would never end.
void showDeaths(const MonsterField& field, const std::vector<HarmParam>& hits) {
    for (const HarmParam& hit : hits) {
        // Survivors are passed over, as they need no sign of the hit.
        if (UIMonster* view = field.getViewOf(hit.target); view && !hit.target->isAlive()) view->die();
    }
}

} // namespace

void LayerFighter::enableClick(bool on) {
    // Also when switching on: a second call would otherwise add a second listener, and each tap
    // would strike twice.
    removeAllTouchListeners();
    if (!on) return;
    addTouchListener(
        {.began = [this](const Touch& touch) { return kTapArea.contains(convertToNodeSpace(touch.location)); },
         .ended = [this](const Touch& touch) { onTap(touch); }});
}

void LayerFighter::onTap(const Touch& touch) {
    if (!field_->containsWorldPoint(touch.location)) return;
    if (const UIMonster* target = field_->judgeTarget(touch.location); target && target->isVisible()) {
        // Kept in the layer's coordinates, because the spark and the gold are shown only when the
        // strike comes back through onAttack().
        tapPoint_ = convertToNodeSpace(touch.location);
        onClickAttack(*target);
    }
    // Runs whether or not a monster was hit, so one tap can both strike and collect.
    gold_->checkHitGold(touch.location);
}

void LayerFighter::onClickAttack(const UIMonster& view) {
    ClickSkill* tap = getClickSkill();
    // A view can outlast its monster, since an effect may show the killing hit later than the
    // rules dealt it.
    if (!tap || !view.getMonster()->isAlive()) return;
    tap->launch(view.getMonster());
    SoundUtils::playSoundEffect("click");
}

void LayerFighter::onAttack(std::span<AbstractSkill* const> skills) {
    for (AbstractSkill* skill : skills) {
        calcData(*skill);
        const SkillResultParam& result = skill->getResult();
        // An attacker without a figure on the panel still gets its hits shown below.
        if (UIFighter* attacker = panel_->getUIOrvaneByType(skill->getAttacker()->getSkinType()))
            attacker->playAction("atk", false);
        if (skill->getSkillType() == SkillType::Click) playClickSkillEffect(*skill);
        // A running active skill comes here again in later frames with launched unset; its new
        // hits then show at once and its effects don't start again.
        if (result.launched)
            playSkillEffects(*skill);
        else
            showHits(*field_, *skill, result.hits);
    }
}

void LayerFighter::playClickSkillEffect(const AbstractSkill& tap) {
    Armature* spark = addArmature(this, "Ani_dianjiTX_gongji", tapPoint_, kFieldZ);
    spark->play("Animation1", Armature::Once);
    spark->removeOnComplete();
    if (tap.getResult().gold > 0) gold_->playDropGold(gold_->convertToNodeSpace(convertToWorldSpace(tapPoint_)));
}

void LayerFighter::playSkillEffects(AbstractSkill& skill) {
    const SkillResultParam& result = skill.getResult();
    // The hits are copied because the animation may ask for them frames later, when the skill has
    // already cleared its result for the next strike. The RefPtr keeps the skill itself alive
    // until then.
    const auto done = [this, skill = RefPtr(&skill), hits = result.hits] { showHits(*field_, *skill, hits); };
    for (const SkillEffectParam& effect : result.effects)
        playSkillEffect(effect, done);
    // Without an effective effect nobody calls done. This covers an empty list too, for which
    // none_of is true.
    if (std::ranges::none_of(result.effects, &SkillEffectParam::effective)) showDeaths(*field_, result.hits);
}

void LayerFighter::playSkillEffect(const SkillEffectParam& effect, const Callback& done) {
    SpineAnimation* animation = SpineAnimation::createSkillWithResId(effect.effectId);
    animation->setName("SkillEffect_" + std::to_string(effect.effectId));
    placeSkillEffect(animation, effect);

    TrackEntry& entry = animation->setAnimation("animation", effect.loop);
    // A looping animation never ends by itself, so it is filed under its skill for
    // onSkillFinished(); the others remove themselves when complete.
    if (effect.loop)
        skillEffects_.emplace(effect.skillId, animation);
    else
        entry.onComplete = [animation] { animation->removeFromParent(); };

    // An effect that isn't effective is mere decoration and must not show the hits.
    if (!effect.effective) return;
    if (effect.keyEvent.empty()) return done();
    // The hits wait for the named event in the animation, so that they show as the blow lands.
    entry.onEvent = [key = effect.keyEvent, done](const std::string& event) {
        if (event == key) done();
    };
}

void LayerFighter::placeSkillEffect(SpineAnimation* animation, const SkillEffectParam& effect) {
    const auto place = [&](Vec2 position, int z) {
        animation->setPosition(position);
        addChild(animation, z);
    };
    switch (effect.position) {
    case SkillEffectParam::Position::Crystal:
        // The crystal lies deeper in the panel, so its centre goes through world coordinates to
        // reach this layer's.
        return place(convertToNodeSpace(panel_->getCrystal()->getWorldBox().center()), kOverCrystalZ);
    case SkillEffectParam::Position::Heroes: return place(panel_->getBoundingBox().center(), kBehindHeroesZ);
    case SkillEffectParam::Position::Screen: return place(getContentSize().center(), kPanelZ);
    default: return place({}, 0);
    }
}

void LayerFighter::onSkillFinished(int skillId) {
    // One skill can have several looping effects; extract() takes out one entry at a time and
    // gives an empty handle when none is left, which ends the loop.
    while (auto effect = skillEffects_.extract(skillId))
        effect.mapped()->removeFromParent();
}

} // namespace orvane
