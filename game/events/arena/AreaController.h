#pragma once

#include "game/events/arena/AreaRecords.h"
#include "game/framework/Controller.h"

namespace orvane {

// Sends the arena's requests, hands the replies to AreaModel, and starts and times an arena fight.
class AreaController : public Controller<AreaController> {
public:
    // A refresh uses up one of today's refreshes and brings other opponents.
    void sendGetEnemyList(bool refresh);
    void sendGetAreaRank();
    void sendGetArenaStore();
    void sendExchangeMsg(int goodId, int amount);
    void sendBuyChallengeTime(int count);
    void sendGetRankRewardView();

    void handlePvpFight(Area_Eneny_Info enemy);
    // Runs the fight's clock down; when the time is up it ends the fight and returns false.
    bool updatePvpTime(float seconds);
    void sendPvpSettlement(bool won);

    void onRecvMessage(int id, const char* json) override;

private:
    void processAreaInfo(const char* json);
    void processAreaRank(const char* json);
    void processAreaStore(const char* json);
    void processPvpSettleMent(const char* json);
    void processExchange(const char* json);
    void processBuyChallengeTime(const char* json);
    void processRankRewards(const char* json);
};

} // namespace orvane
