/*
 * Holds the arena's state and fills it from the server's replies. Each parse method writes its
 * part first and notifies last, so that observers reading the model see the finished state. Some
 * parts depend on each other: a settlement changes the opponent chosen through setEnterPvpData, an
 * exchange looks up goods from the last store reply, and getMyRankReward matches the reward bands
 * with the ranking from the home reply.
 */
#include "game/events/arena/AreaModel.h"

#include "game/equipment/EquipModel.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/net/BigNumberJson.h"
#include "game/framework/utils/RewardAmount.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/MainModel.h"

#include <algorithm>

namespace orvane {

namespace {

// Serves both the opponents and the three best players. The values are given by position, so their
// order must match the fields of Area_Eneny_Info.
std::vector<Area_Eneny_Info> readEnemies(JsonView list) {
    std::vector<Area_Eneny_Info> enemies;
    for (JsonView enemy : list)
        enemies.push_back({enemy["ranking"].asInt(), enemy["vipLevel"].asInt(), enemy["nickname"].asString(),
                           readBigNumber(enemy["dps"]), enemy["skinId"].asInt()});
    return enemies;
}

// An unknown skin or a missing dps leaves skinType or damage as the row had it.
void readRow(_rank_node_param& row, JsonView json) {
    row.rank = json["ranking"].asInt();
    row.characterId = json["characterId"].asInt64();
    row.nickname = json["nickname"].asString();
    row.vipLevel = json["vipLevel"].asInt();
    row.rankAsType = RANK_AS_TYPE::Damage;
    if (const RowData* skin = DataManager::getInstance()->searchRoleAppendById(json["skinId"].asInt()))
        row.skinType = skin->getIntData("type");
    if (!json["dps"].isNull()) row.damage = readBigNumber(json["dps"]);
}

// The band is one rank, "5", or a range, "11|20".
RewardNodeParam* readRankReward(JsonView json) {
    auto* reward = engine::make<RewardNodeParam>();
    reward->id = json["id"].asInt();
    reward->rewardItems = StringFormat::intMap(json["item"].asString());

    const std::string band = json["ranking"].asString();
    // "11|20" has one bar and gives 11 and 20; "5" has none and becomes both bounds. A band with a
    // bar that doesn't yield two numbers leaves the bounds at their defaults.
    if (std::ranges::count(band, '|') != 1) {
        reward->minRank = reward->maxRank = StringFormat::toInt(band);
    } else if (const std::vector<int> bounds = StringFormat::intList(band); bounds.size() == 2) {
        reward->minRank = bounds[0];
        reward->maxRank = bounds[1];
    }
    return reward;
}

} // namespace

void AreaModel::parseAreaInfo(JsonView data) {
    if (data.isNull()) return;
    const JsonView own = data["myInfolist"];
    // The whole record is replaced, so uprank, which comes with a settlement and isn't read here,
    // is carried over from the old one. The nickname comes from the player's own data, not from
    // the reply.
    myAreaInfo_ = {.ranking = own["ranking"].asInt(),
                   .vipLevel = own["vipLevel"].asInt(),
                   .nickname = MainModel::getInstance()->getNickName(),
                   .dps = readBigNumber(own["dps"]),
                   .constellationId = own["constellationId"].asInt(),
                   .pvpRefurbishTime = own["pvpRefurbishTime"].asInt(),
                   .lessCount = own["lessCount"].asInt(),
                   .lessBuyCount = own["lessBuyCount"].asInt(),
                   .cost = own["cost"].asInt(),
                   .uprank = myAreaInfo_.uprank};
    enemyList_ = readEnemies(data["otherList"]);
    top3List_ = readEnemies(data["top3"]);
    notify(ARENA_OBS_TYPE::HomeLoaded);
}

void AreaModel::parseAreaRankData(JsonView data) {
    ranking_.rows.clear();
    if (data.isNull()) return;
    if (!data["myinfo"].isNull()) {
        readRow(ranking_.own, data["myinfo"]);
        ranking_.own.nodeType = UI_RANK_NODE_TYPE::OwnApart;
    }
    for (JsonView row : data["PMList"])
        readRow(ranking_.rows.emplace_back(), row);
    // Runs after the own entry and all the rows are filled, since it works on both.
    ranking_.markOwnRow();
    notify(ARENA_OBS_TYPE::RankingLoaded);
}

void AreaModel::parseAreaStoreInfo(JsonView data) {
    if (data.isNull()) return;
    goodsItems_.clear();
    // This may point into goodsItems_, whose elements were just destroyed.
    lastExchangeGoods_ = nullptr;
    int id = 0;
    for (JsonView json : data["shoplist"]) {
        // A good's id is its position in the list, counted from 1. The first is kept apart in
        // firstGoods_, so the second, with id 2, is the first element of goodsItems_. Exchanges
        // find goods by this id.
        tagAS_Item_Param& good = ++id == 1 ? firstGoods_ : goodsItems_.emplace_back();
        good = {.id = id,
                .item = json["item"].asInt(),
                .noCondt = json["noCondt"].asInt(),
                .display = json["display"].asInt(),
                .numble = json["numble"].asInt(),
                .value = json["value"].asInt(),
                .cangetnum = json["cangetnum"].asInt(),
                .itembuyLimit = data["myInfo"]["itembuyLimit"].asInt()};
    }
    notify(ARENA_OBS_TYPE::StoreLoaded);
}

void AreaModel::parsePvpSettleData(JsonView data) {
    // A reply without the count keeps the present one.
    myAreaInfo_.lessCount = data["lessCount"].asInt(myAreaInfo_.lessCount);
    myAreaInfo_.uprank = data["uprank"].asInt();
    // A positive uprank means the two trade places: a player ranked 12 who beats number 9 becomes
    // 9, and the stored opponent becomes 12.
    if (myAreaInfo_.uprank > 0) std::swap(myAreaInfo_.ranking, curSelectEnemy_.ranking);

    // The list holds the drops of the latest fight only.
    dropList_.clear();
    for (JsonView drop : data["dropout"]) {
        const int templateId = drop["templateId"].asInt();
        dropList_.emplace_back(templateId, rewardAmountText(templateId, drop["amount"].asInt64()));
    }
    notify(ARENA_OBS_TYPE::Settled);
}

void AreaModel::parseExchange(JsonView data) {
    for (JsonView received : data["changeInfo"]["pack"]) {
        // Shining stones are kept by MainModel; everything else received goes to EquipModel.
        if (received["templateId"].asInt() == item::kShiningStone)
            MainModel::getInstance()->setShiningStone(received["amount"].asInt64());
        else
            EquipModel::getInstance()->addUpdateTool(received, true);
    }
    // An id that isn't in the store leaves the goods and the last exchanged good as they were, but
    // observers are still told of the exchange.
    if (tagAS_Item_Param* good = getGoodsItemById(data["shopId"].asInt())) {
        good->cangetnum = data["lessBuyCount"].asInt();
        lastExchangeGoods_ = good;
    }
    notify(ARENA_OBS_TYPE::Exchanged);
}

void AreaModel::parseAreaBuyTzCs(JsonView data) {
    if (data.isNull()) return;
    myAreaInfo_.lessCount = data["lessCount"].asInt(myAreaInfo_.lessCount);
    myAreaInfo_.lessBuyCount = data["lessBuyCount"].asInt(myAreaInfo_.lessBuyCount);
    notify(ARENA_OBS_TYPE::ChallengeBought);
}

void AreaModel::parseRankRewardData(JsonView data) {
    if (data["rewardList"].isNull()) return;
    rankRewards_.clear();
    for (JsonView reward : data["rewardList"])
        rankRewards_.emplace_back(readRankReward(reward));
    const std::string tip = data["tip"].asString();
    // The tip is a local string passed by address, so an observer has to use or copy it during the
    // call.
    notify(ARENA_OBS_TYPE::RankRewardsLoaded, &tip);
}

// Every fight starts with the full time, whatever the one before left over.
void AreaModel::setEnterPvpData(Area_Eneny_Info enemy) {
    curSelectEnemy_ = std::move(enemy);
    pvpTime_ = kFightSeconds;
}

// Returns null for an unknown id. The pointer refers to the model's own record and shouldn't be
// kept past the next store reply, which rebuilds the goods.
tagAS_Item_Param* AreaModel::getGoodsItemById(int id) {
    if (firstGoods_.id == id) return &firstGoods_;
    const auto good = std::ranges::find(goodsItems_, id, &tagAS_Item_Param::id);
    return good == goodsItems_.end() ? nullptr : &*good;
}

RewardNodeParam* AreaModel::getMyRankReward() const {
    for (INodeParam* row : rankRewards_) {
        // The cast holds because parseRankRewardData fills the list only with what readRankReward
        // makes.
        auto* reward = static_cast<RewardNodeParam*>(row);
        // Both bounds belong to the band, so ranks 11 and 20 both fit "11|20". The first band that
        // fits wins, and a rank outside them all gives null.
        if (reward->minRank <= myAreaInfo_.ranking && myAreaInfo_.ranking <= reward->maxRank) return reward;
    }
    return nullptr;
}

} // namespace orvane
