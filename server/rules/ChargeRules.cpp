/*
 * Sells the products of the RECHARGE table and keeps up what they go on giving. An order is placed
 * first and gets a number and a secret; the payment notice must bring both back before the goods
 * go out. The sale conditions are checked at both ends, through the same function. Purchases
 * records what was delivered, and the lists, the daily mails, the lasting bonuses and the
 * first-charge reward all read from it, while OrderBook holds the orders that a notice can still
 * settle.
 */
#include "game/framework/net/MessageIds.h"
#include "game/framework/utils/StringFormat.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Secrets.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Mailbox.h"
#include "server/rules/shared/Vip.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"

#include <set>

namespace orvane::server {
namespace {

// The RECHARGE columns "kind" and "mark". An activity's gift pack is ruled through the hooks `ordering` and `paid`.
enum Kind { Diamonds = 1, Power = 2, GiftPack = 3 };
// OnceOnly goods are refused after the first purchase, a FirstPurchaseBonus is paid with the first
// purchase alone, and a MonthlyCard also starts or lengthens a subscription. With a mark other
// than FirstPurchaseBonus, the bonus comes with each purchase.
enum Mark { MonthlyCard = 1, OnceOnly = 2, FirstPurchaseBonus = 3 };

// The order of the values matters: deliver() raises the state with std::max, which must never
// bring RewardTaken back to RewardReady.
enum class FirstCharge { NotCharged, RewardReady, RewardTaken };

constexpr int kDaysPerCard = 30;
// An order pushed out by newer ones can no longer be paid; its notice is refused as unknown.
constexpr std::size_t kOrdersKept = 20;
constexpr std::size_t kMaxNoticeFieldBytes = 64;

// Days are the day numbers of the world's clock. A new record has 0 in both fields, so it has no
// days left and subscribe() starts it from today.
struct Subscription {
    int paidThrough = 0; // the last day whose diamonds were sent
    int lastDay = 0;

    int daysLeft() const { return lastDay - paidThrough; }
    void fields(auto& field) {
        field("paidThrough", paidThrough);
        field("lastDay", lastDay);
    }
};

struct Purchases {
    static constexpr std::string_view kKey = "purchases";

    std::set<int> products; // ever bought
    // By product id. A card that has run out stays here with 0 days left.
    std::map<int, Subscription> monthlyCards;
    FirstCharge firstCharge = FirstCharge::NotCharged;

    void fields(auto& field) {
        field("products", products);
        field("monthlyCards", monthlyCards);
        field("firstCharge", firstCharge);
    }
};

struct IssuedOrder : Order {
    // The secret itself goes to the game and is not kept; a notice is checked by digesting what it
    // brings.
    std::string secretDigest;
    bool isPaid = false;

    void fields(auto& field) {
        field("productId", productId);
        field("activityNum", activityNum);
        field("secretDigest", secretDigest);
        field("isPaid", isPaid);
    }
};

// The latest orders, by serial number. An order's number is "<player>-<serial>".
struct OrderBook {
    static constexpr std::string_view kKey = "orders";

    // The map sorts by serial, so its first entry is the oldest order.
    std::map<int, IssuedOrder> orders;
    // Goes up with each order and is not lowered when old ones are dropped, so a number is not
    // given out twice.
    int nextSerial = 1;

    void fields(auto& field) {
        field("orders", orders);
        field("nextSerial", nextSerial);
    }
};

// True only after delivery; an order that is still unpaid does not count.
bool hasBought(const Player& player, int productId) {
    return player.get<Purchases>().products.contains(productId);
}

// --- The lists ---

JsonObject describeDiamonds(const Player& player, int id, const RowData& product) {
    const int mark = product.getIntData("mark");
    JsonObject info{{"id", id},
                    {"name", product.getStringData("name")},
                    {"mark", mark},
                    {"money", product.getIntData("money")},
                    {"payDiamond", product.getIntData("diamonds")},
                    {"status", hasBought(player, id) ? 1 : 0}};
    // The bonus goes out under a different key here: firstDiamond for the first purchase,
    // giftDiamond for the other marks.
    if (mark == FirstPurchaseBonus)
        return info.set("firstDiamond", product.getIntData("bonus")).set("markDes", "首充赠送");
    info.set("giftDiamond", product.getIntData("bonus")).set("markDes", mark == OnceOnly ? "限购赠送" : "额外赠送");
    if (mark != MonthlyCard) return info;

    // For a monthly card the status set above is replaced: it now tells whether the card still has
    // days left, not whether it was ever bought.
    const auto& cards = player.get<Purchases>().monthlyCards;
    const int daysLeft = cards.contains(id) ? cards.at(id).daysLeft() : 0;
    return info.set("status", daysLeft > 0 ? 1 : 0)
        .set("dayleft", daysLeft)
        .set("daydiamond", product.getIntData("daily"))
        .set("des", "每日邮寄");
}

// Power packs are sold once, so status 1 also means that the pack can't be ordered again.
JsonObject describePower(const Player& player, int id, const RowData& pack) {
    return {{"id", id},
            {"orvane_Name", pack.getStringData("name")},
            {"tips", pack.getStringData("tips")},
            {"value", pack.getStringData("value")},
            {"damage", pack.getFloatData("damage")},
            {"autoTime", pack.getIntData("autoTime")},
            {"goldAdd", pack.getFloatData("goldAdd")},
            {"reward", pack.getStringData("reward")},
            {"price", pack.getIntData("money")},
            {"status", hasBought(player, id) ? 1 : 0}};
}

JsonObject listProducts(Player& player, Request request) {
    // The range ends at Power, so gift packs can't be listed this way.
    const int kind = request["type"].integer(Diamonds, Power);
    std::vector<JsonObject> list;
    for (const auto& [id, product] : player.tables()["RECHARGE"])
        if (product.getIntData("kind") == kind)
            list.push_back(kind == Power ? describePower(player, id, product) : describeDiamonds(player, id, product));
    return {{"type", kind}, {"shopList", list}};
}

// --- From the order to the goods ---

const RowData& requireOnSale(Player& player, const Order& order) {
    // Runs when the order is placed and again when it is paid, so what it checks must hold at both
    // moments.
    const RowData* product = player.tables().find("RECHARGE", order.productId);
    require(product, "该商品不存在");
    const int kind = product->getIntData("kind");
    // An activity number other than 0 is accepted for gift packs alone.
    require(kind == GiftPack || order.activityNum == 0, "该商品不属于此活动");
    const bool soldOnce = kind == Power || product->getIntData("mark") == OnceOnly;
    require(!soldOnce || !hasBought(player, order.productId), "该商品只能购买一次");
    // Hooks add their own conditions here, after the general ones have passed.
    player.world().rules().ordering(player, order);
    return *product;
}

JsonObject placeOrder(Player& player, Request request) {
    const Order order{request["productId"].integer(), request["activityNum"].integer()};
    requireOnSale(player, order);

    // The game receives the secret as "extension", and the payment notice has to return it
    // unchanged.
    const std::string secret = randomToken();
    OrderBook& book = player.edit<OrderBook>();
    const int serial = book.nextSerial++;
    book.orders[serial] = {order, tokenDigest(secret)};
    // One order is added per call, so dropping one is enough: the 21st pushes out the lowest
    // serial.
    if (book.orders.size() > kOrdersKept) book.orders.erase(book.orders.begin());

    // Player 17 with serial 4 gives "17-4", which onPayNotice() splits again at the dash.
    const std::string number = StringFormat::format("%d-%d", player.id(), serial);
    return {{"data", JsonObject{{"orderNo", number}, {"extension", secret}}}};
}

// A card that is still running is lengthened.
void subscribe(Player& player, int productId) {
    // Bought on day 100, a new card gets paidThrough 100 and lastDay 130, so its 30 daily payments
    // cover days 101 to 130. Bought again on day 110 with everything paid up to then, it runs to
    // day 160.
    Subscription& card = player.edit<Purchases>().monthlyCards[productId];
    const int today = player.world().clock().today();
    if (card.daysLeft() == 0) card = {today, today};
    card.lastDay += kDaysPerCard;
}

// Returns how many diamonds that was.
int deliverDiamonds(Player& player, int productId, const RowData& product) {
    const int mark = product.getIntData("mark");
    // With 60 diamonds and a bonus of 60 marked FirstPurchaseBonus, the first purchase gives 120
    // and later ones 60.
    const bool earnsBonus = mark != FirstPurchaseBonus || !hasBought(player, productId);
    const int diamonds = product.getIntData("diamonds") + (earnsBonus ? product.getIntData("bonus") : 0);
    grantDiamonds(player, diamonds);
    if (mark == MonthlyCard) subscribe(player, productId);
    return diamonds;
}

// The reward text is an item id and an amount split by a semicolon; with any other number of parts
// no item is granted. The lasting bonuses of the pack come from addPowerBonuses().
void deliverPower(Player& player, const RowData& pack) {
    if (const auto reward = StringFormat::textList(pack.getStringData("reward"), ';'); reward.size() == 2)
        grant(player, StringFormat::toInt(reward[0]), StringFormat::toInt(reward[1]));
}

void deliver(Player& player, const Order& order) {
    // Asked again, because a product that is sold once may have been ordered twice.
    const RowData& product = requireOnSale(player, order);
    const int kind = product.getIntData("kind");
    const int diamonds = kind == Diamonds ? deliverDiamonds(player, order.productId, product) : 0;
    if (kind == Power) deliverPower(player, product);

    Purchases& purchases = player.edit<Purchases>();
    // Must come after deliverDiamonds(), which asks hasBought() about the first-purchase bonus;
    // recorded earlier, the product would never earn it.
    purchases.products.insert(order.productId);
    purchases.firstCharge = std::max(purchases.firstCharge, FirstCharge::RewardReady);
    player.edit<Vip>().exp += product.getIntData("money") * Vip::kExpPerYuan;
    player.world().rules().paid(player, order);
    player.did(Deed::Recharged, product.getIntData("money"), order.productId);

    JsonObject news{{"status", player.get<Purchases>().firstCharge},
                    {"type", kind},
                    {"goodId", order.productId},
                    {"AddDiamond", diamonds},
                    {"changeInfo", changeInfo(player)}};
    describeVip(player, news);
    player.push(msg::PaymentDone, news);
}

// The channel tells of a payment. It may tell twice; the goods go out once.
JsonObject onPayNotice(World& world, Request notice) {
    const std::string number = notice["orderID"].text(kMaxNoticeFieldBytes);
    const std::string secret = notice["extension"].text(kMaxNoticeFieldBytes);
    // The signed text joins both fields without a separator, as in "orderID=17-4extension=abc", so
    // names and order must stay as they are.
    requireSignature(world.settings(), notice, "orderID=" + number + "extension=" + secret);

    // One message serves a malformed number, an unknown player, a dropped order and a wrong secret
    // alike.
    constexpr const char* kUnknownOrder = "订单不存在或已失效";
    const std::vector<std::string> parts = StringFormat::textList(number, '-');
    require(parts.size() == 2, kUnknownOrder);
    std::optional<Player> player = world.findPlayer(StringFormat::toInt(parts[0]));
    require(player.has_value(), kUnknownOrder);
    auto& orders = player->edit<OrderBook>().orders;
    const auto found = orders.find(StringFormat::toInt(parts[1]));
    require(found != orders.end() && isSameSecret(found->second.secretDigest, tokenDigest(secret)), kUnknownOrder);

    // Marks the order and reads its old state in one step. A repeated notice gets the same empty
    // reply as the first.
    if (std::exchange(found->second.isPaid, true)) return {};
    player->startDay();
    // The order is passed by reference into the book, so nothing that runs during delivery may
    // erase that entry.
    deliver(*player, found->second);
    return {};
}

// --- What purchases go on giving ---

// Days on which the player stayed away are paid too.
void sendDailyDiamonds(Player& player) {
    if (player.get<Purchases>().monthlyCards.empty()) return;
    for (auto& [productId, card] : player.edit<Purchases>().monthlyCards) {
        // Paid through day 100 with lastDay 130, a player seen on day 103 is owed 3 days, and one
        // seen on day 140 is owed 30. Zero means that today is already paid or the card has run
        // out.
        const int days = std::min(player.world().clock().today(), card.lastDay) - card.paidThrough;
        if (days <= 0) continue;
        // Moved forward before the mail is written, because the text reports the days left after
        // this payment.
        card.paidThrough += days;
        const RowData& product = player.tables().row("RECHARGE", productId);
        sendMail(player, {.sender = "星辰商会",
                          .title = product.getStringData("name") + "奖励",
                          .content = StringFormat::format("这是您%d天的月卡钻石，请查收。月卡还剩%d天。", days,
                                                          card.daysLeft()),
                          .items = {{item::kDiamond, days * product.getIntData("daily")}}});
    }
}

void addPowerBonuses(Player& player, Bonuses& bonuses) {
    // The set holds products of other kinds too, and those are skipped, as is a product that the
    // table no longer has. Each pack counts once and its bonuses do not run out.
    for (const int productId : player.get<Purchases>().products) {
        const RowData* pack = player.tables().find("RECHARGE", productId);
        if (!pack || pack->getIntData("kind") != Power) continue;
        bonuses.allHeroDamage += pack->getFloatData("damage");
        bonuses.autoTaps += pack->getIntData("autoTime");
        bonuses.paidGold += pack->getFloatData("goldAdd");
    }
}

// --- The first charge ---

const std::string& firstChargeReward(Tables& tables) {
    return tables.row("FIRSTCHARGE", 1).getStringData("items");
}

JsonObject describeFirstCharge(Player& player, Request) {
    return {{"status", player.get<Purchases>().firstCharge}, {"firstreward", firstChargeReward(player.tables())}};
}

JsonObject claimFirstCharge(Player& player, Request) {
    // Only RewardReady passes both checks below, so the reward is granted one time.
    const FirstCharge state = std::exchange(player.edit<Purchases>().firstCharge, FirstCharge::RewardTaken);
    require(state != FirstCharge::NotCharged, "充值任意金额后即可领取");
    require(state != FirstCharge::RewardTaken, "首充奖励已经领取过了");
    grant(player, parseItems(firstChargeReward(player.tables())));
    return {{"status", FirstCharge::RewardTaken}, {"changeInfo", changeInfo(player)}};
}

} // namespace

void addChargeRules(Rules& rules) {
    rules.on(msg::ChargeGoods, listProducts);
    rules.on(msg::ChargeOrder, placeOrder);
    rules.onPost("payNotice", onPayNotice);
    rules.on(msg::FirstChargeInfo, describeFirstCharge);
    rules.on(msg::FirstChargeClaim, claimFirstCharge);

    rules.newDay += sendDailyDiamonds;
    rules.bonuses += addPowerBonuses;
    rules.loginPayload += [](Player& player, JsonObject& payload) {
        // These are the player's summed bonuses, not a count made from the products here.
        const Bonuses bonuses = player.bonuses();
        payload.set("autoClick", bonuses.autoTaps).set("goldAdd", bonuses.paidGold);
    };
}

} // namespace orvane::server
