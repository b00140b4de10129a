/*
 * Lists and sells the VIP gift packs, one for each VIP level and each buyable once. listPacks()
 * shows the whole table with a description of the level's privileges, whether or not the player
 * has reached it. buyPack() checks the level, records the pack in VipPacks, charges diamonds and
 * grants the gifts.
 */
#include "game/framework/net/MessageIds.h"
#include "game/framework/utils/StringFormat.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Vip.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"

#include <set>

namespace orvane::server {
namespace {

struct VipPacks {
    static constexpr std::string_view kKey = "vipPacks";
    std::set<int> bought; // VIPPACKS ids
    void fields(auto& field) { field("bought", bought); }
};

// Pack ids start one above the levels: pack 1 belongs to VIP 0 and pack 4 to VIP 3.
int levelOf(int packId) {
    return packId - 1;
}

// One line of rich text, with its number picked out.
std::string line(const char* before, int number, const char* after) {
    // The "/n" is a literal slash and letter in the text, not an escape for a newline.
    return StringFormat::format("0xd98f22::◆ |%s|0xd4283a:: %d |%s/n", before, number, after);
}

std::string describePrivileges(Tables& tables, int level) {
    // The row is used without a test, so each VIPPACKS id needs a VIP row for the level one below
    // it.
    const RowData& vip = *vipRow(tables, level);
    // Level 0 needs no recharge, so its text tells how to reach VIP 1 instead. "exp" is in points,
    // and dividing by the points per yuan gives the sum to recharge.
    if (level == 0)
        return line("累计充值", vipRow(tables, 1)->getIntData("exp") / Vip::kExpPerYuan, "元即可成为VIP1") +
               line("每充值1元获得", Vip::kExpPerYuan, "点VIP经验") + "0xd98f22::◆ |可购买VIP0特权礼包";
    return line("累计充值", vip.getIntData("exp") / Vip::kExpPerYuan, "元即可享受以下特权") +
           line("离线的前", vip.getIntData("offlineHours"), "小时获得双倍金币") +
           line("好友上限增加", vip.getIntData("friendNumber"), "位") +
           "0xd98f22::◆ |更多双倍签到日与竞技场购买次数/n" +
           StringFormat::format("0xd98f22::◆ |可购买VIP%d及以下的特权礼包", level);
}

JsonObject listPacks(Player& player, Request) {
    std::vector<JsonObject> packs;
    for (const auto& [id, pack] : player.tables()["VIPPACKS"])
        packs.push_back({{"productId", id},
                         {"vipLevel", levelOf(id)},
                         {"cost", pack.getIntData("cost")},
                         {"price", pack.getIntData("price")},
                         {"giftVip", pack.getStringData("gifts")},
                         {"info", describePrivileges(player.tables(), levelOf(id))},
                         {"status", player.get<VipPacks>().bought.contains(id) ? 1 : 0}});
    return {{"shopList", packs}};
}

JsonObject buyPack(Player& player, Request request) {
    const int id = request["productId"].integer();
    const RowData* pack = player.tables().find("VIPPACKS", id);
    require(pack, "该礼包不存在");
    // Lower packs stay open to higher levels: a VIP 3 may buy packs 1 to 4.
    require(vipLevel(player) >= levelOf(id), "vip等级不够");
    // insert() reports false for an id already in the set, so one call both tests and records the
    // purchase.
    require(player.edit<VipPacks>().bought.insert(id).second, "该礼包已经购买过了");
    chargeDiamonds(player, pack->getIntData("price"));
    grant(player, parseItems(pack->getStringData("gifts")));
    return {{"productId", id}, {"status", 1}, {"changeInfo", changeInfo(player)}};
}

} // namespace

void addVipRules(Rules& rules) {
    rules.on(msg::VipPacks, listPacks);
    rules.on(msg::VipPackBuy, buyPack);
}

} // namespace orvane::server
