/*
 * Exchanges arena score for goods, within a daily limit for each good and, for some, a required
 * rank. exchange makes its checks first, then charges, grants and records the count. Exchanges
 * keeps those counts by good, exchangesLeft reads them for both the list and the answer, and a new
 * day empties them.
 */
#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Ladder.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

// Stands in a good's rank column when no rank is needed. Compared as a rank, it would shut
// everyone out.
constexpr int kAnyRank = -1;

struct Exchanges {
    static constexpr std::string_view kKey = "arenaExchanges";
    std::map<int, int> today; // by good
    void fields(auto& field) { field("today", today); }
};

// A good not yet exchanged today has no count and keeps its full limit; with a limit of 5 and 2
// taken, 3 are left.
int exchangesLeft(const Player& player, int goodId) {
    const std::map<int, int>& today = player.get<Exchanges>().today;
    return player.tables().row("ARENASTORE", goodId).getIntData("daily") -
           (today.contains(goodId) ? today.at(goodId) : 0);
}

JsonObject listGoods(Player& player, Request) {
    std::vector<JsonObject> goods;
    int dailyTotal = 0;
    for (const auto& [id, good] : *player.tables()["ARENASTORE"].getTableData()) {
        dailyTotal += good.getIntData("daily");
        goods.push_back({{"item", good.getIntData("item")},
                         {"numble", good.getIntData("amount")},
                         {"value", good.getIntData("price")},
                         {"noCondt", good.getIntData("rank")},
                         {"cangetnum", exchangesLeft(player, id)},
                         {"display", 1}});
    }
    return {{"shoplist", goods}, {"myInfo", JsonObject{{"itembuyLimit", dailyTotal}}}};
}

// The game files all of an exchange's "pack" but stones under equipment, so no other pending item may travel in it.
JsonObject packEntry(const Player& player, int templateId) {
    // An item without a stack in the inventory is described by its amount alone.
    if (const auto stack = findStack(player, templateId)) return packItemInfo(player, *stack);
    return {{"templateId", templateId}, {"amount", amountOf(player, templateId)}};
}

JsonObject exchange(Player& player, Request request) {
    const int id = request["id"].integer();
    const int times = request["amount"].integer(1);
    const RowData* good = player.tables().find("ARENASTORE", id);
    require(good, "该商品不存在");
    const int worstRank = good->getIntData("rank");
    require(worstRank == kAnyRank || arenaRank(player) <= worstRank, "竞技场排名不足");
    require(times <= exchangesLeft(player, id), "兑换次数已用完");

    const int templateId = good->getIntData("item");
    // The price and the amount are read as long values, so the products with times are not
    // computed in int.
    chargeArenaScore(player, good->getLongData("price") * times);
    grant(player, templateId, good->getLongData("amount") * times);
    // Recorded before the answer is built, so that lessBuyCount already takes this exchange in.
    player.edit<Exchanges>().today[id] += times;
    return {{"shopId", id},
            {"lessBuyCount", exchangesLeft(player, id)},
            {"changeInfo", walletInfo(player).set("pack", std::array{packEntry(player, templateId)})}};
}

} // namespace

void addArenaStoreRules(Rules& rules) {
    rules.on(msg::ArenaStore, listGoods);
    rules.on(msg::ArenaExchange, exchange);
    rules.newDay += [](Player& player) {
        // Only players who exchanged something are edited.
        if (!player.get<Exchanges>().today.empty()) player.edit<Exchanges>() = {};
    };
}

} // namespace orvane::server
