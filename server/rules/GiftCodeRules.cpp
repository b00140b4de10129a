/*
 * Pays out the items of a gift code, once per player and gift. A typed code is matched against the
 * GIFTCODES table, the gift's id is noted with the player, and then the items are granted.
 */
#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Inventory.h"
#include "server/world/Refusal.h"

#include <strings.h>

namespace orvane::server {
namespace {

constexpr std::size_t kMaxCodeBytes = 64;

struct RedeemedCodes {
    static constexpr std::string_view kKey = "giftCodes";
    std::set<int> ids;
    void fields(auto& field) { field("ids", ids); }
};

// Compares without regard to case, so "abc" finds "ABC". The first matching row wins, and refuse
// must not return, as there is no gift to give back.
const RowData& findGift(Tables& tables, const std::string& code) {
    require(!code.empty(), "请输入兑换码");
    for (const auto& [id, gift] : tables["GIFTCODES"])
        if (strcasecmp(gift.getStringData("code").c_str(), code.c_str()) == 0) return gift;
    refuse("兑换码无效");
}

JsonObject redeem(Player& player, Request request) {
    const RowData& gift = findGift(player.tables(), request["code"].text(kMaxCodeBytes));
    // insert both records the gift and tells whether it was new, so a second request stops before
    // the grant.
    require(player.edit<RedeemedCodes>().ids.insert(gift.getIntData("id")).second, "该兑换码已经使用过了");
    const Items gains = grant(player, itemsOf(gift));
    return {{"cdkItem", itemList(gains, "item_temp", "item_amount")}, {"changeInfo", takePackChanges(player)}};
}

} // namespace

void addGiftCodeRules(Rules& rules) {
    rules.on(msg::GiftCode, redeem);
}

} // namespace orvane::server
