/*
 * Sells goods for diamonds and answers three requests. buy() finds the goods, takes payment either
 * in diamonds or by using up the free draw, then rolls the drops and grants them. Gold goes a
 * separate way: offerGold() works out an amount and stores it in GoldOffer, and buyGold() later
 * pays out that stored amount, so an offer has to come first.
 */
#include "game/framework/data/CardFormulas.h"
#include "game/framework/net/MessageIds.h"
#include "game/framework/utils/StringFormat.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Drops.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Stages.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"

#include <algorithm>

namespace orvane::server {
namespace {

constexpr int kGoldGoods = 102001;
constexpr int kTen = 10;
constexpr int kPromisedQuality = 3;
// The game's count-down runs one tick early.
constexpr Seconds kFreeDrawTolerance = 2;

// The gold that the player was last shown, and so the gold that a purchase gives.
struct GoldOffer {
    static constexpr std::string_view kKey = "goldOffer";
    ValueUnit gold;
    void fields(auto& field) { field("gold", gold); }
};

GoodsType typeOf(const RowData& goods) {
    return static_cast<GoodsType>(goods.getIntData("type"));
}

// The batch's own number is the position in the "Diamond" list, so Batch and the order of the
// prices there must agree.
int priceOf(const RowData& goods, Batch batch) {
    return StringFormat::intList(goods.getStringData("Diamond")).at(static_cast<int>(batch));
}

// The goods' fixed item, or one from its first pack. The second pack holds what ten draws promise.
Drop roll(World& world, const RowData& goods, bool promised = false) {
    // A fixed item wins over the packs, and if several are listed the first is taken.
    if (const auto fixed = StringFormat::intLists(goods.getStringData("item")); !fixed.empty())
        return {fixed[0].at(0), fixed[0].at(1)};
    const int packId = StringFormat::intList(goods.getStringData("dropPackage")).at(promised ? 1 : 0);
    return drawFrom(world, world.tables().row("DROPPACK", packId));
}

std::vector<Drop> rollBatch(World& world, const RowData& goods, Batch batch) {
    std::vector<Drop> drops(batch == Batch::Ten ? kTen : 1);
    std::ranges::generate(drops, [&] { return roll(world, goods); });

    const auto keepsPromise = [&](const Drop& drop) {
        const RowData& tool = world.tables().row("TOOLS", drop.templateId);
        return tool.getIntData("itemTyp") == item::Card && tool.getIntData("itemQua") >= kPromisedQuality;
    };
    // When none of the ten is a card of quality 3 or more, the last is replaced by a roll from the
    // second pack, so the player still gets ten drops.
    if (typeOf(goods) == GoodsType::Draw && batch == Batch::Ten && std::ranges::none_of(drops, keepsPromise))
        drops.back() = roll(world, goods, true);
    return drops;
}

void useFreeDraw(Player& player, const RowData& goods, Batch batch) {
    require(typeOf(goods) == GoodsType::Draw && batch == Batch::One, "该商品不能免费获得");
    Seconds& due = player.edit<CardCollection>().freeDrawTime;
    // With a due time of 1000, a request at 998 passes and one at 997 is refused.
    require(player.now() >= due - kFreeDrawTolerance, "免费占卜的时间还没到");
    // Counted from now and not from the old due time, so free draws do not pile up while the
    // player is away.
    due = player.now() + goods.getIntData("minutes") * kMinute;
}

JsonObject buy(Player& player, Request request) {
    const RowData* goods = player.tables().find("GOODS", request["goodsId"].integer());
    // Gold is refused here because its amount comes from the stored offer, which buyGold() pays
    // out.
    require(goods && typeOf(*goods) != GoodsType::Gold, "该商品不存在");
    const auto batch = static_cast<Batch>(request["idx"].integer(0, 1));
    // A missing flag means a paid purchase. Payment comes before the roll, so a refused free draw
    // grants nothing.
    if (request.has("freeflag") && request["freeflag"].integer(0, 1) == 1)
        useFreeDraw(player, *goods, batch);
    else
        chargeDiamonds(player, priceOf(*goods, batch));

    // Granted one by one, so that a card drawn twice is listed once as itself and once as its pieces.
    std::vector<JsonObject> received;
    for (const Drop& drop : rollBatch(player.world(), *goods, batch))
        std::ranges::move(itemList(grant(player, drop.templateId, drop.amount)), std::back_inserter(received));
    player.did(typeOf(*goods) == GoodsType::Draw ? Deed::DrewCard : Deed::BoughtGem,
               static_cast<double>(received.size()));

    return {{"goodsList", received},
            {"idx", batch},
            {"freeDrawTime", player.get<CardCollection>().freeDrawTime},
            {"changeInfo", changeInfo(player)}};
}

JsonObject offerGold(Player& player, Request) {
    const RowData& goods = player.tables().row("GOODS", kGoldGoods);
    const ValueUnit gold = idleGold(player, goods.getIntData("minutes") * kMinute);
    // Kept so that the purchase gives the amount shown, even if the player's idle gold has changed
    // since.
    player.edit<GoldOffer>().gold = gold;
    return {{"diamond", priceOf(goods, Batch::One)}, {"gold", bigNumber(gold)}};
}

JsonObject buyGold(Player& player, Request) {
    const ValueUnit gold = player.get<GoldOffer>().gold;
    require(gold.isValid(), "请先查看金币的价格");
    chargeDiamonds(player, priceOf(player.tables().row("GOODS", kGoldGoods), Batch::One));
    grantGold(player, gold);
    player.did(Deed::BoughtGold);
    return {{"changeInfo", walletInfo(player)}};
}

} // namespace

void addShopRules(Rules& rules) {
    rules.on(msg::ShopBuy, buy);
    rules.on(msg::GoldOffer, offerGold);
    rules.on(msg::GoldBuy, buyGold);
}

} // namespace orvane::server
