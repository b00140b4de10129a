/*
 * Carries the arena's traffic with the server and drives the clock of an arena fight. A reply
 * comes back under the id of its request, and onRecvMessage passes it to a handler that lets
 * AreaModel parse it if accept takes it. The fight has a fixed order: handlePvpFight stores the
 * opponent and the time, updatePvpTime counts down, and sendPvpSettlement reports the result
 * against the stored opponent.
 */
#include "game/events/arena/AreaController.h"

#include "game/battle/FightController.h"
#include "game/events/arena/AreaModel.h"
#include "game/player/MainModel.h"
#include "game/player/scene/MainScene.h"

#include <limits>

namespace orvane {

void AreaController::sendGetEnemyList(bool refresh) {
    send(msg::ArenaHome, {{"flag", refresh ? 1 : 0}});
}

void AreaController::sendGetAreaRank() {
    send(msg::ArenaRanking);
}

void AreaController::sendGetArenaStore() {
    send(msg::ArenaStore);
}

void AreaController::sendExchangeMsg(int goodId, int amount) {
    send(msg::ArenaExchange, {{"id", goodId}, {"amount", amount}});
}

void AreaController::sendBuyChallengeTime(int count) {
    send(msg::ArenaBuyChallenge, {{"num", count}});
}

void AreaController::sendGetRankRewardView() {
    send(msg::ArenaRankRewards);
}

// The opponent goes in first because setEnterPvpData also refills the clock that updatePvpTime
// reads. Any fight under way is broken off before the arena fight begins.
void AreaController::handlePvpFight(Area_Eneny_Info enemy) {
    AreaModel::getInstance()->setEnterPvpData(std::move(enemy));
    FightController::getInstance()->breakFight(FIGHT_TYPE::Arena);
    FightController::getInstance()->handleFight(FIGHT_TYPE::Arena);
}

bool AreaController::updatePvpTime(float seconds) {
    AreaModel* arena = AreaModel::getInstance();
    const float left = arena->getPvpTime() - seconds;
    // Comparing with epsilon ends the fight on a tiny rest too. With 0.5 seconds left, a step of
    // 0.5 ends it, while a step of 0.25 stores 0.25 and goes on.
    if (left < std::numeric_limits<float>::epsilon()) {
        FightController::getInstance()->breakFight(FIGHT_TYPE::Next);
        return false;
    }
    arena->setPvpTime(left);
    return true;
}

// The ranking identifies the beaten or winning opponent. It is read before the reply arrives,
// since parsePvpSettleData may swap it with the player's own.
void AreaController::sendPvpSettlement(bool won) {
    send(msg::ArenaResult, {{"ranking", AreaModel::getInstance()->getCurSelectEnemy().ranking}, {"flag", won ? 1 : 0}});
}

// An id without a case is ignored.
void AreaController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::ArenaHome: return processAreaInfo(json);
    case msg::ArenaRanking: return processAreaRank(json);
    case msg::ArenaStore: return processAreaStore(json);
    case msg::ArenaResult: return processPvpSettleMent(json);
    case msg::ArenaExchange: return processExchange(json);
    case msg::ArenaBuyChallenge: return processBuyChallengeTime(json);
    case msg::ArenaRankRewards: return processRankRewards(json);
    }
}

void AreaController::processPvpSettleMent(const char* json) {
    if (const Reply reply = accept(json)) {
        // The player's data is updated first, because parsePvpSettleData notifies the observers,
        // who should find the new values.
        MainModel::getInstance()->updateData(reply.data()["changeInfo"], true);
        AreaModel::getInstance()->parsePvpSettleData(reply.data());
    } else if (MainScene* scene = MainScene::running()) {
        // Without an accepted reply there is no Settled event, so the fight scene is left from
        // here.
        scene->exitPvp();
    }
}

void AreaController::processAreaInfo(const char* json) {
    if (const Reply reply = accept(json)) AreaModel::getInstance()->parseAreaInfo(reply.data());
}

void AreaController::processAreaRank(const char* json) {
    if (const Reply reply = accept(json)) AreaModel::getInstance()->parseAreaRankData(reply.data());
}

void AreaController::processAreaStore(const char* json) {
    if (const Reply reply = accept(json)) AreaModel::getInstance()->parseAreaStoreInfo(reply.data());
}

void AreaController::processExchange(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    // changeInfo is used twice: here for the player's data, then in parseExchange for the goods
    // received.
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], false);
    AreaModel::getInstance()->parseExchange(reply.data());
}

void AreaController::processBuyChallengeTime(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], false);
    AreaModel::getInstance()->parseAreaBuyTzCs(reply.data());
}

void AreaController::processRankRewards(const char* json) {
    if (const Reply reply = accept(json)) AreaModel::getInstance()->parseRankRewardData(reply.data());
}

} // namespace orvane
