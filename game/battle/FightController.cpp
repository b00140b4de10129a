/*
 * Carries a fight from its begin to its settlement, with the state kept in FightModel. A won wave
 * is reported to the server, and the reply books the gains and finishes the wave; a lost one is
 * closed at once and the next begins. Arena fights are reported through AreaController instead.
 */
#include "game/battle/FightController.h"

#include "game/battle/FightModel.h"
#include "game/events/arena/AreaController.h"
#include "game/events/arena/AreaModel.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/LayerGetElement.h"
#include "game/player/BarrierModel.h"
#include "game/player/MainModel.h"
#include "game/player/items/BackpackModel.h"

namespace orvane {
namespace {

// A templateId that comes twice keeps its first amount, since try_emplace doesn't overwrite: 5 and
// then 3 gives "5".
tagElementInfo readDrops(JsonView dropOut) {
    tagElementInfo drops;
    for (JsonView drop : dropOut)
        drops.items.try_emplace(drop["templateId"].asInt(), std::to_string(drop["amount"].asInt()));
    return drops;
}

} // namespace

FIGHT_BEGIN_RESULT FightController::handleFight(FIGHT_TYPE type) {
    return FightModel::getInstance()->onFightBegin(type);
}

void FightController::endFight() {
    FightModel* fight = FightModel::getInstance();
    // Clears the fighting flag and tells the observers, but keeps the monsters in the model, so
    // the outcome can still be read from them.
    fight->onFightEnd();
    if (fight->getFightType() == FIGHT_TYPE::Arena)
        onArenaFightEnd();
    else
        onFightEnd();
}

bool FightController::breakFight(FIGHT_TYPE type) {
    FightModel* fight = FightModel::getInstance();
    // Ranks compare as numbers: Normal (0) can't break off a Boss (1), another Boss can, and Next
    // (3) breaks off whatever runs.
    if (fight->getFightType() > type) return false;
    // Read before onFightEnd, which clears the flag.
    const bool wasFighting = fight->isFighting();
    fight->onFightEnd();
    // Between two fights there is nothing to lose: the last one is already decided.
    if (!wasFighting) return true;
    if (fight->getFightType() == FIGHT_TYPE::Arena)
        onArenaFightEnd();
    else
        onFightBreaked();
    return true;
}

void FightController::onRecvMessage(int id, const char* json) {
    if (id != msg::FightSettlement) return;
    if (const Reply reply{json}) processSettlement(reply);
}

void FightController::onFightEnd() {
    if (FightModel::getInstance()->isAllMonsterDead()) return handleSettlement();
    // BarrierModel hears of the loss first, because Next then asks it whether the current fight is
    // a boss.
    onFightBreaked();
    handleFight(FIGHT_TYPE::Next);
}

void FightController::onArenaFightEnd() {
    const ValueUnit dealt = FightModel::getInstance()->getTotalDamage();
    AreaController::getInstance()->sendPvpSettlement(AreaModel::getInstance()->isWonWith(dealt));
}

void FightController::onFightBreaked() {
    BarrierModel::getInstance()->fightEndUpdate(false);
    FightModel::getInstance()->onFightFinished(false, nullptr);
}

void FightController::handleSettlement() {
    FightModel* fight = FightModel::getInstance();
    const BarrierModel* stages = BarrierModel::getInstance();
    const ValueUnit tapGold(fight->getTimes(enDATA_TIMES_TYPE::TapGold), "");
    // Set before sending, since a reply decides the wave only while this flag stands. The counters
    // are just read here and cleared when the reply is processed.
    fight->setSettling(true);
    send(msg::FightSettlement, {{"num", tapGold.getValue()},
                                {"unit", tapGold.getUnit()},
                                {"clickNum", fight->getTimes(enDATA_TIMES_TYPE::Taps)},
                                {"clickCritNum", fight->getTimes(enDATA_TIMES_TYPE::CriticalTaps)},
                                {"skillUserNum", fight->getTimes(enDATA_TIMES_TYPE::ActiveSkills)},
                                {"guankaId", stages->getCurStageId()},
                                {"waveIndx", stages->getCurWaveIndex()}});
}

void FightController::processSettlement(const Reply& reply) {
    const bool won = reply["result"].asBool();
    tagElementInfo drops;
    if (won) {
        const JsonView changeInfo = reply.data()["changeInfo"];
        // Booked before the settling check below, so a reply that comes after another wave has
        // begun still pays out.
        MainModel::getInstance()->updateData(changeInfo, false);
        BackpackModel::getInstance()->updateBackpack(changeInfo["pack"]);
        drops = readDrops(reply.data()["dropOut"]);
    } else {
        CustomPop::showUtf8(reply.message());
    }

    // If the player has called the boss meanwhile, the reply must not decide that fight.
    FightModel* fight = FightModel::getInstance();
    if (!fight->isSettling()) return fight->resetTimes(enDATA_TIMES_TYPE::All);
    fight->setSettling(false);
    BarrierModel::getInstance()->fightEndUpdate(won);
    // The drops are a local, so an observer must copy what it needs before this returns.
    fight->onFightFinished(won, &drops);
}

} // namespace orvane
