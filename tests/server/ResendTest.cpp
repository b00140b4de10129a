/*
 * Sends purchases under chosen serial numbers and reads the player's stock afterwards to tell a
 * repeated answer from a repeated purchase. The serial is the last argument of request(), and what
 * counts as the same request depends on the login, the message id and the serial together. Server
 * state is read directly through the fixture, not from the replies.
 */
#include "server/rules/shared/Wallet.h"
#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

using Resends = ServerFixture;

constexpr int kRubyTemplate = 30103;
const JsonObject kBuyARuby{{"goodsId", 100002}, {"idx", 0}};

TEST_F(Resends, ANumberedRequestIsAppliedOnceAndAnsweredAsTheFirstTime) {
    WireClient& game = enter({.diamonds = 1000});
    const WireReply first = game.request(msg::ShopBuy, kBuyARuby, 7);
    ASSERT_TRUE(first.ok());
    // Taken after the first purchase: the resend must leave both as they are, and the final count
    // is a multiple of this one.
    const double rubies = amount(game, kRubyTemplate), purse = diamonds(game);

    // The reply is lost with the connection and the server; the game logs in again with its token and resends.
    game.disconnect();
    server.restart();
    ASSERT_TRUE(game.logInRole().ok());
    EXPECT_EQ(game.request(msg::ShopBuy, kBuyARuby, 7).body, first.body);
    EXPECT_EQ(amount(game, kRubyTemplate), rubies);
    EXPECT_EQ(diamonds(game), purse);

    // A new serial, a serial under another id, and none at all are new requests.
    EXPECT_TRUE(game.request(msg::ShopBuy, kBuyARuby, 8).ok());
    EXPECT_TRUE(game.request(msg::DamageRefresh, {}, 9).ok());
    EXPECT_TRUE(game.request(msg::ShopBuy, kBuyARuby, 9).ok());
    EXPECT_TRUE(game.request(msg::ShopBuy, kBuyARuby).ok());
    EXPECT_TRUE(game.request(msg::ShopBuy, kBuyARuby).ok());
    // Serials 7, 8 and 9 and the two without a serial make five purchases; the resend of 7 adds
    // none.
    EXPECT_EQ(amount(game, kRubyTemplate), 5 * rubies);
}

TEST_F(Resends, AGameThatStartsAgainCountsAfreshUnderItsNewLogin) {
    WireClient& before = enter({.diamonds = 1000});
    ASSERT_TRUE(before.request(msg::ShopBuy, kBuyARuby, 1).ok());
    const double rubies = amount(before, kRubyTemplate);
    // The first reference stays valid, because adding to the end of the fixture's deque moves no
    // element.
    WireClient& after = enterAgain();
    EXPECT_TRUE(after.request(msg::ShopBuy, kBuyARuby, 1).ok());
    EXPECT_EQ(amount(after, kRubyTemplate), 2 * rubies);
}

TEST_F(Resends, ARefusedRequestIsTriedAgainWhenItComesAgain) {
    WireClient& game = enter();
    // The player has no diamonds yet. The refusal must not be kept as the answer to serial 3, or
    // the paid attempt below would get it again.
    EXPECT_TRUE(game.request(msg::ShopBuy, kBuyARuby, 3).refused());
    server.withPlayer(game.userId, [](server::Player& player) { grantDiamonds(player, 1000); });
    EXPECT_TRUE(game.request(msg::ShopBuy, kBuyARuby, 3).ok());
    EXPECT_GT(amount(game, kRubyTemplate), 0);
}

} // namespace
} // namespace orvane::test
