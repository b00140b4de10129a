/*
 * Shows the fight by following FightModel's events. Began plays the banner, brings in the monsters
 * and starts the state machine, which then calls update every frame; Ended stops the machine and
 * clears the stage; Settled shows the drops or, without any, goes straight on to the next wave.
 * Arena fights have no banner or skill bar and show their result when AreaModel settles. The boss
 * clock runs in update too, and ends the fight when it runs out.
 */
#include "game/battle/LayerFighter.h"

#include "game/battle/FightController.h"
#include "game/battle/FightModel.h"
#include "game/battle/FightStateMachine.h"
#include "game/battle/skills/ClickSkill.h"
#include "game/battle/skills/PlayerSkills.h"
#include "game/battle/views/FormationPanel.h"
#include "game/battle/views/GoldDrops.h"
#include "game/battle/views/LayerFightPvp.h"
#include "game/battle/views/LayerSkill.h"
#include "game/battle/views/MonsterField.h"
#include "game/events/arena/AreaModel.h"
#include "game/events/arena/LayerArenaSettlement.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/LayerGetElement.h"
#include "game/player/BarrierModel.h"
#include "game/social/guide/GuideManager.h"

namespace orvane {
namespace {

constexpr float kPanelBelowTop = 280;

template <class T>
void removeIfShown(T*& node) {
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

FIGHT_TYPE fightType() {
    return FightModel::getInstance()->getFightType();
}

} // namespace

LayerFighter::~LayerFighter() {
    // The guide's callbacks capture this layer and must not outlive it.
    if (GuideManager::hasInstance()) GuideManager::getInstance()->setCallBack({}, {});
}

bool LayerFighter::init() {
    setName("LayerFighter");
    initOrvane();
    initMonster();
    initSkill();
    stateMachine_ = FightStateMachine::create();
    stateMachine_->setView(this);
    enableClick(true);
    // Comes last, because updateSelf uses the panel, field, skill bar and machine without checking
    // for null.
    observe<FightModel, AreaModel>();
    return true;
}

void LayerFighter::initOrvane() {
    panel_ = FormationPanel::create();
    // In a window 1136 high, with a panel 300 high and no origin offset, y is 1136 - 280 - 300 =
    // 556.
    panel_->setPosition((winSize().width - FormationPanel::kSize.width) / 2,
                        winSize().height - kPanelBelowTop - FormationPanel::kSize.height - visibleOrigin().y);
    addChild(panel_, kPanelZ);
}

void LayerFighter::initMonster() {
    field_ = MonsterField::create();
    field_->setPositionY(visibleOrigin().y);
    addChild(field_, kFieldZ);
    gold_ = GoldDrops::create();
    field_->addChild(gold_, 0, "GoldDrops");
}

void LayerFighter::initSkill() {
    skillBar_ = LayerSkill::create();
    addChild(skillBar_, kOverFieldZ);
}

void LayerFighter::onExit() {
    stateMachine_->finish();
    Layer::onExit();
}

void LayerFighter::updateSelf(const ObserverEvent& event) {
    if (event.is(AreaModel::getInstance(), ARENA_OBS_TYPE::Settled)) return onArenaSettled();
    // The sender is checked before the type is read, since events of two models arrive here and
    // FIGHT_OBS_TYPE belongs to this one.
    if (event.sender != FightModel::getInstance()) return;
    switch (event.typeAs<FIGHT_OBS_TYPE>()) {
    case FIGHT_OBS_TYPE::HeroPlaced:
        return panel_->addHero(event.dataAs<HeroPlacement>()->skinType, event.dataAs<HeroPlacement>()->row);
    case FIGHT_OBS_TYPE::Began: return onFightBegan();
    case FIGHT_OBS_TYPE::Ended: return onFightEnded();
    case FIGHT_OBS_TYPE::Settled: return onWaveSettled(event.dataAs<tagElementInfo>());
    }
}

void LayerFighter::onFightBegan() {
    const bool arena = fightType() == FIGHT_TYPE::Arena;
    skillBar_->setVisible(!arena);
    if (arena) return born();
    // The HUD counts the new wave before its banner announces it.
    if (!FightModel::getInstance()->getAllMonster().empty()) updateFightProgress(0);
    playIntroAnimation([this] { born(); });
}

void LayerFighter::playIntroAnimation(Callback done) {
    // A banner already on show leads to born() itself, so a second request is dropped.
    if (intro_) return;
    const int wave = BarrierModel::getInstance()->getCurWaveIndex();
    intro_ = addArmature(this, "Ani_Brevik_Bosschuxian", visibleSize().center(), kOverFieldZ);
    intro_->play(fightType() == FIGHT_TYPE::Boss ? "boss" : std::to_string(wave), Armature::Once);
    intro_->setCompleteListener([this, done = std::move(done)] {
        removeIfShown(intro_);
        done();
    });
}

void LayerFighter::born() {
    FightModel* fight = FightModel::getInstance();
    if (fight->getAllMonster().empty()) return;
    // A flag left from the last wave would let StateAttack end this one the moment its last
    // monster dies, without waiting for it to finish dying.
    fight->setFieldCleared(false);
    // The machine starts only from this callback, so the boss clock stands still through the
    // banner and the entrance.
    field_->bornDelayed(fightType(), [this] { startFSM(); });
    if (fightType() == FIGHT_TYPE::Arena) {
        arenaDisplay_ = LayerFightPvp::create();
        addChild(arenaDisplay_, kArenaDisplayZ);
    }
}

void LayerFighter::startFSM() {
    stateMachine_->start();
    // Comes after start, because wait() does nothing while the machine has no state.
    consultGuide();
}

void LayerFighter::startGuideFunc() {
    if (fightType() != FIGHT_TYPE::Arena) consultGuide();
}

void LayerFighter::consultGuide() {
    GuideManager* guide = GuideManager::getInstance();
    guide->setCallBack([this](GuideNode*) { stateMachine_->wait(); }, [this](GuideNode*) { stateMachine_->resume(); });
    const BarrierModel* stages = BarrierModel::getInstance();
    guide->startRoundBeforeStrigger(GuideScreen::Fight, stages->getCurStageId(), stages->getCurWaveIndex());
}

void LayerFighter::update(float seconds) {
    field_->step([this](Vec2 position) { gold_->playDropGold(position); });
    if (fightType() == FIGHT_TYPE::Arena)
        updatePvpFightProgress(seconds);
    else
        updateFightProgress(seconds);
}

void LayerFighter::updateFightProgress(float seconds) {
    FightModel* fight = FightModel::getInstance();
    _Barrier_Progress progress{.hpRatio = fight->getTotalDamage() / fight->getTotalMaxHP()};
    if (fightType() == FIGHT_TYPE::Boss) {
        // Cut off at 0 so that the test below can compare exactly: 0.01 left and a frame of 0.016
        // give 0.
        progress.bossTime = std::max(fight->getBossTime() - seconds, 0.f);
        fight->setBossTime(progress.bossTime);
        // A boss already dead when the clock runs out isn't a loss; StateAttack ends that fight
        // once the field is cleared.
        if (progress.bossTime == 0 && !fight->isAllMonsterDead()) FightController::getInstance()->endFight();
    }
    BarrierModel::getInstance()->updateBarrierProgressShow(progress);
}

void LayerFighter::updatePvpFightProgress(float seconds) {
    if (arenaDisplay_) arenaDisplay_->updateTime(seconds, FightModel::getInstance()->getTotalDamage());
}

void LayerFighter::onFightEnded() {
    stateMachine_->finish();
    if (ClickSkill* tap = getClickSkill()) tap->disarm();
    // Taking the banner away keeps it from calling born() for the ended fight, and lets the next
    // fight show its own.
    removeIfShown(intro_);
    cleanField();
    removeIfShown(rewardPopUp_);
}

void LayerFighter::cleanField() {
    field_->clear();
    gold_->collectAllGold(true);
    // A tutorial step about this fight leaves with it.
    for (const char* overlay : {GuideManager::kPointerName, GuideManager::kTalkBoxName}) {
        // The removal is left to the scheduler, and its callback looks the overlay up by name
        // again instead of holding a node that may be gone.
        if (runningScene() && runningScene()->getChildByName(overlay))
            scheduleOnce(overlay, [overlay] { runningScene()->removeChildByName(overlay); });
    }
}

void LayerFighter::onWaveSettled(const tagElementInfo* drops) {
    // The reply for the last wave may come when an arena fight is already under way.
    if (fightType() == FIGHT_TYPE::Arena) return;
    stateMachine_->finish();
    if (!drops) return onSettlementConfirmed();
    rewardPopUp_ = LayerGetElement::create(*drops);
    addChild(rewardPopUp_, kPopUpZ);
}

void LayerFighter::onArenaSettled() {
    // A late result must not be shown over another fight, whose monsters have replaced those it
    // would be read from.
    if (fightType() != FIGHT_TYPE::Arena) return;
    const ValueUnit dealt = FightModel::getInstance()->getTotalDamage();
    addChild(LayerArenaSettlement::create(AreaModel::getInstance()->isWonWith(dealt), dealt), kPopUpZ);
}

void LayerFighter::onSettlementConfirmed() {
    removeIfShown(arenaDisplay_);
    // If this stayed set, the next Ended would try to remove a node that may be gone.
    rewardPopUp_ = nullptr; // it removes itself
    FightController::getInstance()->handleFight(FIGHT_TYPE::Next);
}

} // namespace orvane
