#pragma once

#include "game/events/arena/AreaRecords.h"
#include "game/events/rank/RankRow.h"
#include "game/framework/Model.h"

#include <vector>

namespace orvane {

enum class ARENA_OBS_TYPE {
    HomeLoaded = 50,
    StoreLoaded,
    Exchanged,
    RankingLoaded,
    Settled,
    ChallengeBought,
    RankRewardsLoaded, // with the tip, a std::string
};

// Everything that the arena's screens show, and the opponent and clock of the running fight.
class AreaModel : public Model<AreaModel> {
public:
    static constexpr float kFightSeconds = 15;

    using Drops = std::vector<std::pair<int, std::string>>; // template ids, and amounts as shown

    void parseAreaInfo(JsonView data);
    void parseAreaRankData(JsonView data);
    void parseAreaStoreInfo(JsonView data);
    void parsePvpSettleData(JsonView data);
    void parseExchange(JsonView data);
    void parseAreaBuyTzCs(JsonView data);
    void parseRankRewardData(JsonView data);

    const Area_Palyer_Info& getMyAreaInfo() const { return myAreaInfo_; }
    const std::vector<Area_Eneny_Info>& getEnemyList() const { return enemyList_; }
    const std::vector<Area_Eneny_Info>& getTop3List() const { return top3List_; }

    // Chooses the opponent and winds up the clock.
    void setEnterPvpData(Area_Eneny_Info enemy);
    const Area_Eneny_Info& getCurSelectEnemy() const { return curSelectEnemy_; }
    bool isWonWith(const ValueUnit& damage) const { return damage >= curSelectEnemy_.dps; }
    // Seconds left of the fight.
    float getPvpTime() const { return pvpTime_; }
    void setPvpTime(float seconds) { pvpTime_ = seconds; }
    const Drops& getDropList() const { return dropList_; }

    const Ranking& getRanking() const { return ranking_; }
    bool checkSelfInRankList() const { return ranking_.containsOwn(); }
    float getMyRankPosPer() const { return ranking_.ownPosition(); }

    // The store shows its first good apart from the others.
    const tagAS_Item_Param& getFirstGoods() const { return firstGoods_; }
    const std::vector<tagAS_Item_Param>& getGoodsItems() const { return goodsItems_; }
    tagAS_Item_Param* getGoodsItemById(int id);
    const tagAS_Item_Param* getLastExchangeGoods() const { return lastExchangeGoods_; }

    const ParamList& getRankRewards() const { return rankRewards_; }
    RewardNodeParam* getMyRankReward() const;

private:
    float pvpTime_ = kFightSeconds;
    Ranking ranking_;
    tagAS_Item_Param firstGoods_;
    std::vector<tagAS_Item_Param> goodsItems_;
    std::vector<Area_Eneny_Info> enemyList_;
    std::vector<Area_Eneny_Info> top3List_;
    Area_Palyer_Info myAreaInfo_;
    ParamList rankRewards_; // of RewardNodeParam
    Area_Eneny_Info curSelectEnemy_;
    const tagAS_Item_Param* lastExchangeGoods_ = nullptr;
    Drops dropList_;
};

} // namespace orvane
