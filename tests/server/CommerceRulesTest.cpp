/*
 * Tests spending and paying: draws, gems, gold and VIP packs bought with diamonds, cards levelled
 * with pieces, and products bought by order. An order is made over the game connection, its
 * payment notice is posted over HTTP with a signature, and the result is then pushed to the
 * client. Players enter with known balances, so something granted twice, or a refusal that still
 * charges, shows in the final count.
 */
#include "game/framework/utils/MD5Checksum.h"
#include "server/rules/shared/Team.h"
#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

// The first three are goods ids for ShopBuy, the next five are item templates and the last three
// are product ids for ChargeOrder; one kind cannot stand in for another.
constexpr int kDraw = 101001;
constexpr int kRandomGem = 100001;
constexpr int kRuby = 100002;
constexpr int kAries = 20001;
constexpr int kAriesPieces = 23001;
constexpr int kSun = 20021;
constexpr int kMoon = 20022;
constexpr int kSunAndMoon = 21007;
constexpr int kMonthlyCard = 1001;
constexpr int kStarterPack = 1002;
constexpr int kHandful = 1003;

class Commerce : public ServerFixture {
protected:
    // An idx of 0 draws one item and 1 draws ten; free asks for the free draw instead of a paid
    // one.
    static WireReply draw(WireClient& client, int idx, int free = 0) {
        return client.request(msg::ShopBuy, {{"goodsId", kDraw}, {"idx", idx}, {"freeflag", free}});
    }
    static WireReply order(WireClient& client, int productId) {
        return client.request(msg::ChargeOrder, {{"productId", productId}, {"activityNum", 0}});
    }
    // Signs the two fields in this fixed order, with no separator between them and the signing
    // text at the end. The number and secret need not belong to an order, so a forged notice can
    // still carry a valid signature.
    static JsonObject notice(const std::string& number, const std::string& secret) {
        const std::string signedText = "orderID=" + number + "extension=" + secret + TestServer::settings().signingText;
        return {{"orderID", number}, {"extension", secret}, {"sign", MD5Checksum::GetMD5OfString(signedText)}};
    }
    static JsonObject notice(const WireReply& order) {
        return notice(order["data"]["orderNo"].asString(), order["data"]["extension"].asString());
    }
    // Gives the push.
    static WireReply pay(WireClient& client, int productId) {
        // The order must be opened first, as the notice repeats its number and secret. The client
        // has to be connected to get the push.
        EXPECT_TRUE(client.post("payNotice", notice(order(client, productId))).ok());
        return client.await(msg::PaymentDone);
    }

    double damage(const WireClient& client, int slot) {
        double damage = 0;
        server.withPlayer(client.userId,
                          [&](server::Player& player) { damage = server::Team(player).damage(slot).toDouble(); });
        return damage;
    }
    void give(const WireClient& client, int templateId) {
        server.withPlayer(client.userId, [&](server::Player& player) { grant(player, templateId); });
    }
    int toolCell(int templateId, const char* column) {
        int cell = 0;
        server.withWorld(
            [&](server::World& world) { cell = world.tables().row("TOOLS", templateId).getIntData(column); });
        return cell;
    }
};

TEST_F(Commerce, TheFreeDrawIsSingleAndComesBackAfterItsWait) {
    WireClient& client = enter();
    // The player has no diamonds, so a paid draw fails; the free draw then covers neither ten
    // items nor gems.
    EXPECT_TRUE(draw(client, 0).refused());
    EXPECT_TRUE(draw(client, 1, 1).refused());
    EXPECT_TRUE(client.request(msg::ShopBuy, {{"goodsId", kRuby}, {"idx", 0}, {"freeflag", 1}}).refused());

    const WireReply first = draw(client, 0, 1);
    EXPECT_EQ(first["goodsList"].size(), 1u);
    // Three seconds before the time told the draw is still refused, and one second later it is
    // granted, so the server allows about two seconds of leeway.
    server.setTime(first["freeDrawTime"].asInt64() - 3);
    EXPECT_TRUE(draw(client, 0, 1).refused());
    server.advanceTime(1);
    EXPECT_TRUE(draw(client, 0, 1).ok());
}

TEST_F(Commerce, TenDrawsListTenItemsWithARareOneAndNoCardTwice) {
    constexpr int kRounds = 40;
    // Ten draws cost 900, so the diamonds last for exactly 40 rounds and the balance ends at 0.
    WireClient& client = enter({.diamonds = kRounds * 900});
    std::set<int> cards;
    for (int round = 0; round < kRounds; ++round) {
        const Json::Value items = draw(client, 1)["goodsList"];
        ASSERT_EQ(items.size(), 10u);
        int best = 0;
        for (const Json::Value& drawn : items) {
            const int id = drawn["templateId"].asInt();
            if (id == item::kStarDebris) continue;
            best = std::max(best, toolCell(id, "itemQua"));
            // No card may come up twice in all the rounds. Other items name their card in
            // outputItem, and that card must have been drawn before them.
            if (toolCell(id, "itemTyp") == item::Card)
                EXPECT_TRUE(cards.insert(id).second);
            else
                EXPECT_TRUE(cards.contains(toolCell(id, "outputItem"))) << "pieces came before their card";
        }
        EXPECT_GE(best, 3);
    }
    EXPECT_EQ(diamonds(client), 0);
    EXPECT_TRUE(draw(client, 1).refused());
}

TEST_F(Commerce, GemsCostTheirPriceAndRepeatTheFreeDrawTime) {
    WireClient& client = enter({.diamonds = 1080});
    const Json::Value due = draw(client, 0, 1)["freeDrawTime"];
    const WireReply rubies = client.request(msg::ShopBuy, {{"goodsId", kRuby}, {"idx", 1}});
    EXPECT_EQ(rubies["freeDrawTime"], due);
    EXPECT_EQ(amount(client, 30103), 10);

    const WireReply random = client.request(msg::ShopBuy, {{"goodsId", kRandomGem}, {"idx", 1}});
    EXPECT_EQ(random["changeInfo"]["diamond"]["value"], 0);
    for (const Json::Value& gem : random["goodsList"])
        EXPECT_THAT(gem["templateId"].asInt() % 100, testing::AnyOf(1, 2, 3));
    for (const int goods : {kRuby, 102001, 7})
        EXPECT_TRUE(client.request(msg::ShopBuy, {{"goodsId", goods}, {"idx", 0}}).refused());
}

TEST_F(Commerce, GoldIsSoldAsOffered) {
    WireClient& client = enter({.diamonds = 60, .stage = 10009});
    EXPECT_TRUE(client.request(msg::GoldBuy).refused());
    // An offer has to be asked for first and covers one purchase, at the price and for the gold it
    // named.
    const WireReply offer = client.request(msg::GoldOffer);
    EXPECT_TRUE(client.request(msg::GoldBuy).ok());
    EXPECT_TRUE(client.request(msg::GoldBuy).refused());
    EXPECT_DOUBLE_EQ(gold(client), plainNumber(offer["gold"]));
    EXPECT_EQ(diamonds(client), 60 - offer["diamond"].asInt());
}

TEST_F(Commerce, ACardLevelsWithItsPiecesUpToItsTop) {
    WireClient& client = enter({.items = {{kAries, 1}, {kAriesPieces, 5000}, {kMoon, 1}}});
    const auto levelUp = [&](int card) { return client.request(msg::CardLevelUp, {{"templateId", card}}); };
    EXPECT_TRUE(levelUp(kSun).refused());
    EXPECT_TRUE(levelUp(kMoon).refused());
    // Level 2 takes 10 of the 5000 pieces. Before that, kSun failed as the card is not held, and
    // kMoon as the player has no pieces for it.
    EXPECT_EQ(levelUp(kAries)["num"], 4990);
    for (int level = 3; level <= 20; ++level)
        ASSERT_EQ(levelUp(kAries)["level"], level);
    EXPECT_TRUE(levelUp(kAries).refused());
}

TEST_F(Commerce, CardsStrengthenWhomTheyNameAndCompleteTheirDeckOnce) {
    WireClient& client = enter({.skin = 1, .heroes = 2});
    // Damage by slot before any card is given. The ratios below are all against these values, so
    // the later ones show the combined effect of what was given up to then.
    const double tap = damage(client, 0), aries = damage(client, 1), other = damage(client, 2);
    give(client, kAries);
    EXPECT_NEAR(damage(client, 1) / aries, 1.15, 1e-4);
    EXPECT_EQ(damage(client, 2), other);
    give(client, 20013);
    EXPECT_NEAR(damage(client, 0) / tap, 1.05, 1e-4);

    give(client, kSun);
    EXPECT_EQ(amount(client, kSunAndMoon), 0);
    give(client, kMoon);
    give(client, kMoon);
    EXPECT_EQ(amount(client, kSunAndMoon), 1);
    EXPECT_EQ(amount(client, item::kStarDebris), 0);
    EXPECT_NEAR(damage(client, 2) / other, 1.45, 1e-4);
}

TEST_F(Commerce, OnlyAnIssuedOrderIsGrantedAndOnlyOnce) {
    WireClient& stranger = enter();
    WireClient& client = enter();
    const WireReply issued = order(client, kHandful);
    const std::string number = issued["data"]["orderNo"].asString();
    const std::string secret = issued["data"]["extension"].asString();
    const std::string strangers = order(stranger, kHandful)["data"]["orderNo"].asString();

    // The first five are signed properly by notice(), so they must fail by their number or secret;
    // the last has the right order but a wrong signature.
    for (const JsonObject& forged : {notice(number, "guess"), notice(strangers, secret), notice(number + "0", secret),
                                     notice("", ""), notice("999-1", secret), notice(issued).set("sign", "0")})
        EXPECT_TRUE(client.post("payNotice", forged).refused()) << forged.toText();
    EXPECT_EQ(diamonds(client) + diamonds(stranger), 0);

    // The order has to outlive a restart. The same notice is then told twice: both are answered
    // ok, but the 120 diamonds come once.
    server.restart();
    for (int told = 0; told < 2; ++told)
        EXPECT_TRUE(client.post("payNotice", notice(issued)).ok());
    EXPECT_EQ(diamonds(client), 120);
    EXPECT_EQ(enterAgain().payload["viplevel"], 1);
}

TEST_F(Commerce, BonusesAndOneTimeProductsAreNotGivenTwice) {
    WireClient& client = enter();
    const WireReply first = pay(client, kHandful);
    EXPECT_EQ(first["AddDiamond"], 120);
    EXPECT_EQ(first["status"], 1);
    EXPECT_EQ(first["nextlevelmoney"], 24);
    EXPECT_EQ(pay(client, kHandful)["AddDiamond"], 60);

    // An order opened before the one-time product was bought must not let it be bought again, even
    // with a valid notice.
    const WireReply spare = order(client, kStarterPack);
    pay(client, kStarterPack);
    EXPECT_TRUE(client.post("payNotice", notice(spare)).refused());
    EXPECT_TRUE(order(client, kStarterPack).refused());
    EXPECT_TRUE(order(client, 1).refused());
    // The two handfuls gave 120 and 60, which leaves 300 for the starter pack.
    EXPECT_EQ(diamonds(client), 480);
}

TEST_F(Commerce, AMonthlyCardMailsEachOfItsDaysOnce) {
    WireClient& client = enter();
    pay(client, kMonthlyCard);
    const auto card = [&] { return client.request(msg::ChargeGoods, {{"type", 1}})["shopList"][0]; };
    const auto mailed = [&](const char* days) {
        return client.request(msg::MailList).body.toStyledString().find(days) != std::string::npos;
    };
    // The card runs 30 days and mails 100 for each, so 300 after three days. Buying again adds 30
    // to the 27 left, and of the 90 days that follow only those 57 pay, 5700 in all.
    server.advanceTime(3 * server::kDay);
    EXPECT_EQ(card()["dayleft"], 27);
    EXPECT_TRUE(mailed("300"));

    pay(client, kMonthlyCard);
    EXPECT_EQ(card()["dayleft"], 57);
    server.advanceTime(90 * server::kDay);
    EXPECT_EQ(card()["status"], 0);
    EXPECT_TRUE(mailed("5700"));
}

TEST_F(Commerce, PowerPacksLastAndAreSoldOnce) {
    WireClient& client = enter({.skin = 4});
    const double before = damage(client, 1);
    for (const int pack : {2001, 2002, 2003})
        pay(client, pack);
    EXPECT_TRUE(order(client, 2001).refused());
    EXPECT_NEAR(damage(client, 1) / before, 1.5, 1e-4);
    EXPECT_EQ(amount(client, kAries), 1);

    const Json::Value payload = enterAgain().payload;
    EXPECT_EQ(payload["autoClick"], 3);
    EXPECT_EQ(payload["goldAdd"], 0.5);
}

TEST_F(Commerce, TheFirstChargeRewardIsTakenOnceAfterPaying) {
    WireClient& client = enter();
    EXPECT_TRUE(client.request(msg::FirstChargeClaim).refused());
    pay(client, kHandful);
    EXPECT_EQ(client.request(msg::FirstChargeClaim)["status"], 2);
    EXPECT_EQ(pay(client, kHandful)["status"], 2);
    EXPECT_TRUE(client.request(msg::FirstChargeClaim).refused());
    // The first charge gives 120, the claim 200 and the second charge 60, as its bonus is gone.
    EXPECT_EQ(diamonds(client), 120 + 200 + 60);
}

TEST_F(Commerce, EveryVipLevelSellsItsPackOnce) {
    constexpr int kRich = 100'000;
    WireClient& poor = enter({.diamonds = 50, .vipLevel = 1});
    WireClient& modest = enter({.diamonds = kRich, .vipLevel = 1});
    // The first purchase fails for want of diamonds, the second for a level too low: at VIP level
    // 1 pack 3 is out of reach.
    EXPECT_TRUE(poor.request(msg::VipPackBuy, {{"productId", 2}}).refused());
    EXPECT_TRUE(modest.request(msg::VipPackBuy, {{"productId", 3}}).refused());

    WireClient& client = enter({.diamonds = kRich, .vipLevel = 15});
    const Json::Value packs = client.request(msg::VipPacks)["shopList"];
    EXPECT_EQ(packs.size(), 16u);
    int spent = 0;
    for (const Json::Value& pack : packs) {
        EXPECT_TRUE(client.request(msg::VipPackBuy, {{"productId", pack["productId"]}}).ok());
        EXPECT_TRUE(client.request(msg::VipPackBuy, {{"productId", pack["productId"]}}).refused());
        spent += pack["price"].asInt();
    }
    // The repeated purchases were refused, so the sum of the 16 prices is all that may be missing.
    EXPECT_EQ(diamonds(client), kRich - spent);
}

} // namespace
} // namespace orvane::test
