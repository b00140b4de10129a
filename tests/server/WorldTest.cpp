/*
 * Checks that what is changed in one server call is kept or dropped as a whole, and that stored
 * data comes back unchanged and fits on the wire. Changes are made on the world or its players
 * through the test server, and the results are read from stored amounts, pushed messages or a
 * login payload.
 */
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"
#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

using namespace server;
using testing::ElementsAre;
using Transactions = ServerFixture;

// A record made up for this test, with a nested map, a fixed array and a set of enum values. kKey
// names the record and fields() names each member for storage.
struct Diary {
    static constexpr std::string_view kKey = "diary";

    std::map<std::string, std::vector<ValueUnit>> sums;
    std::array<bool, 2> flags{};
    std::set<Deed::Kind> deeds;

    void fields(auto& field) {
        field("sums", sums);
        field("flags", flags);
        field("deeds", deeds);
    }
};

TEST_F(Transactions, RecordsSurviveARestart) {
    server.withWorld([](World& world) {
        world.edit<Diary>() = {{{"星", {ValueUnit(1.0 / 3, "ab")}}}, {false, true}, {Deed::WonWave}};
    });
    server.restart();
    server.withWorld([](World& world) {
        const Diary& diary = world.get<Diary>();
        // A third has no exact binary form, so strict equality shows that storing it loses no
        // digits.
        EXPECT_EQ(diary.sums.at("星").at(0).toDouble(), ValueUnit(1.0 / 3, "ab").toDouble());
        EXPECT_THAT(diary.flags, ElementsAre(false, true));
        EXPECT_THAT(diary.deeds, ElementsAre(Deed::WonWave));
    });
}

TEST_F(Transactions, AFailureUndoesEveryPlayersChangesAndPushes) {
    WireClient& giver = enter({.diamonds = 10});
    WireClient& taker = enter();
    // The charge comes last on purpose: when it fails, the other player's grant and push have
    // already been made and must be undone.
    const auto give = [&](int diamonds, const std::string& note) {
        server.withWorld([&](World& world) {
            Player to = world.findPlayer(taker.userId).value(), from = world.findPlayer(giver.userId).value();
            grantDiamonds(to, diamonds);
            to.push(msg::MailArrived, {{"note", note}});
            chargeDiamonds(from, diamonds);
        });
    };
    std::string largerThanAFrame;
    while (largerThanAFrame.size() < 200'000)
        largerThanAFrame += randomToken();

    // 11 exceeds the giver's 10 diamonds. The next call could be paid for, and fails only because
    // its push is too large.
    EXPECT_THROW(give(11, ""), Refusal);
    EXPECT_THROW(give(1, largerThanAFrame), std::length_error);
    // The one call that succeeds: 10 - 4 leaves 6, and the taker has 4 and a single push.
    give(4, "");
    EXPECT_EQ(amount(giver, item::kDiamond), 6);
    EXPECT_EQ(amount(taker, item::kDiamond), 4);
    EXPECT_EQ(taker.received(msg::MailArrived).size(), 1u);
}

TEST_F(Transactions, APlayerWhoOwnsEverythingStillFitsInAFrame) {
    // Stored in the fixture's account, so that enterAgain() logs in as this player.
    account = server.createPlayer({.heroes = kHeroCount, .heroLevel = 5000});
    server.withPlayer(account.id, [](Player& player) {
        for (const auto& [id, row] : player.tables()["TOOLS"])
            grant(player, id, 1'000'000'000'000);
    });
    // The amounts granted exceed the range of an int, and the payload shows the largest int
    // instead of a wrapped number.
    EXPECT_EQ(enterAgain().payload["starstone"][0]["amount"], std::numeric_limits<int>::max());
}

} // namespace
} // namespace orvane::test
