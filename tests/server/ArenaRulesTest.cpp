/*
 * Exercises the arena ladder, its store and the ranking lists through wire requests to a running
 * server. Players are put at a chosen rank by editing the ladder directly, then open the home
 * screen, fight, buy or wait for the next day. A fight is accepted only against a rank that the
 * home screen has offered, so tests open that screen before they fight. Daily limits, mails and
 * stock are checked by moving the server's clock.
 */
#include "server/rules/shared/Contender.h"
#include "server/rules/shared/Friends.h"
#include "server/rules/shared/Ladder.h"
#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

constexpr int kArenaOpen = 10021;

class ArenaRules : public ServerFixture {
protected:
    // The player joins the ladder at the rank the server gives and is then swapped into the wanted
    // one, so whoever stood there moves to the joining rank. A later call can thus displace a
    // player who was put at the same rank before.
    WireClient& enterAt(int rank, PlayerSeed seed = {}) {
        seed.stage = kArenaOpen;
        WireClient& client = enter(seed);
        server.withPlayer(client.userId, [rank](server::Player& player) {
            const int joinedAt = server::arenaRank(player);
            player.world().edit<server::Ladder>().swap(joinedAt, rank);
        });
        return client;
    }
    static WireReply home(WireClient& client, int refresh = 0) {
        return client.request(msg::ArenaHome, {{"flag", refresh}});
    }
    // Reading the offer is also what makes it valid for fights, so a call whose result is dropped
    // still has an effect.
    static std::vector<int> opponents(WireClient& client, int refresh = 0) {
        return column(home(client, refresh)["otherList"], "ranking");
    }
    static int rankOf(WireClient& client) { return home(client)["myInfolist"]["ranking"].asInt(); }
    static WireReply fight(WireClient& client, int rank, bool won) {
        return client.request(msg::ArenaResult, {{"ranking", rank}, {"flag", won ? 1 : 0}});
    }
    static WireReply exchange(WireClient& client, int id, int amount) {
        return client.request(msg::ArenaExchange, {{"id", id}, {"amount", amount}});
    }
    static std::vector<int> column(const Json::Value& rows, const char* key) {
        std::vector<int> values;
        for (const Json::Value& row : rows)
            values.push_back(row[key].asInt());
        return values;
    }
};

TEST_F(ArenaRules, EveryRankIsOfferedFourOthersAndAWayUp) {
    EXPECT_TRUE(home(enter({.stage = kArenaOpen - 1})).refused());
    for (const int rank : {201, 1, 2, 3, 7, 60}) {
        WireClient& client = enterAt(rank);
        const std::vector<int> offered = opponents(client);
        ASSERT_EQ(offered.size(), 4u) << rank;
        EXPECT_EQ(std::ranges::count(offered, rank), 0);
        // Rank 1 has nobody above it, so only there may the first offer be a worse rank.
        EXPECT_TRUE(rank == 1 || offered.front() < rank);
        EXPECT_EQ(opponents(client), offered) << "Opening the screen again is no free refresh.";
    }
}

TEST_F(ArenaRules, TheRivalsAreDistinctAndGrowStrongerUpTheLadder) {
    server.withWorld([](server::World& world) {
        const std::vector<int> ids = server::rivalIds(world);
        std::set<std::string> names;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const server::Contender rival = server::contenderOf(world, ids[i]);
            EXPECT_TRUE(names.insert(rival.nickname).second) << rival.nickname;
            // Bounds how steep the ladder is: the rival five entries on must have less than twice
            // this one's damage. The index stops at the last entry, so the final few are all
            // compared with that one.
            EXPECT_GT(rival.raceDamage * 2,
                      server::contenderOf(world, ids[std::min(i + 5, ids.size() - 1)]).raceDamage);
        }
    });
}

TEST_F(ArenaRules, AWinSwapsPlacesWithARealPlayerOnceAndForGood) {
    WireClient& champion = enterAt(1);
    WireClient& challenger = enterAt(2);
    EXPECT_TRUE(fight(challenger, 1, true).refused()) << "Not offered yet.";
    opponents(challenger);
    EXPECT_EQ(fight(challenger, 1, false)["uprank"], 0);
    EXPECT_EQ(fight(challenger, 1, true)["uprank"], 1);
    EXPECT_TRUE(fight(challenger, 1, true).refused());
    EXPECT_EQ(rankOf(champion), 2);

    // The challenger now holds rank 1, so each offered rank is worse and even a win moves nobody.
    EXPECT_EQ(fight(challenger, opponents(challenger).back(), true)["uprank"], 0) << "A worse rank is not taken.";
    server.restart();
    EXPECT_EQ(rankOf(enterAgain()), 1);
    // The loss pays 12 and the two wins 30 each, the second although it changed no place; refused
    // fights add nothing.
    EXPECT_EQ(amount(challenger, item::kArenaScore), 12 + 30 + 30);
}

TEST_F(ArenaRules, TheDaysLimitsHoldUntilMidnight) {
    WireClient& client = enterAt(100, {.diamonds = 100, .vipLevel = 1});
    for (int refreshes = 0; refreshes < 20; ++refreshes)
        ASSERT_TRUE(home(client, 1).ok());
    EXPECT_TRUE(home(client, 1).refused());

    // Three more challenges are the day's limit, and an order for four is refused as a whole, not
    // cut down to three. The day's ten and the three bought make 13.
    EXPECT_TRUE(client.request(msg::ArenaBuyChallenge, {{"num", 4}}).refused());
    EXPECT_EQ(client.request(msg::ArenaBuyChallenge, {{"num", 3}})["lessCount"], 13);
    EXPECT_EQ(amount(client, item::kDiamond), 40);
    const int opponent = opponents(client).front();
    // A loss keeps the opponent's rank on offer, so one opponent is enough to use up all 13
    // challenges.
    for (int fights = 0; fights < 13; ++fights)
        ASSERT_TRUE(fight(client, opponent, false).ok());
    EXPECT_TRUE(fight(client, opponent, true).refused());

    server.advanceTime(server::kDay);
    const Json::Value own = home(enterAgain())["myInfolist"];
    EXPECT_EQ(own["lessCount"], 10);
    EXPECT_EQ(own["lessBuyCount"], 3);
    EXPECT_EQ(own["pvpRefurbishTime"], 20);
}

TEST_F(ArenaRules, TheDailyRewardIsMailedToThoseWithinABand) {
    WireClient& third = enterAt(3);
    WireClient& last = enterAt(202);
    const auto rewardsOf = [](WireClient& client) {
        const WireReply mailbox = client.request(msg::MailList);
        std::vector<int> amounts;
        for (const Json::Value& mail : mailbox["mailList"])
            if (mail["sender"] == "竞技场")
                std::ranges::copy(column(mail["itemList"], "amount"), back_inserter(amounts));
        return amounts;
    };
    server.advanceTime(server::kDay);
    EXPECT_THAT(rewardsOf(third), ElementsAre(200, 360));
    // ElementsAre without arguments matches only an empty list, so rank 202 must get no arena
    // amounts at all.
    EXPECT_THAT(rewardsOf(last), ElementsAre());
}

TEST_F(ArenaRules, TheStoreChecksScoreRankAndStock) {
    constexpr int kStones = 1, kMoonlight = 3, kTopFifty = 8;
    WireClient& client = enterAt(51, {.items = {{item::kArenaScore, 500}}});
    // Odd ids, a count of zero, a count that is too high, and a good that rank 51 just misses. A
    // count of 1 << 30 times a price of 2 or more does not fit a 32-bit int, so a wrapped total
    // must not pass for a small one.
    for (const auto& [id, times] :
         {std::pair{0, 1}, {99, 1}, {kStones, 0}, {kStones, 17}, {kTopFifty, 1}, {kStones, 1 << 30}})
        EXPECT_TRUE(exchange(client, id, times).refused()) << id << " x " << times;

    server.withPlayer(client.userId, [](server::Player& player) { server::grant(player, 30101); });
    // Three of this good cost 450 of the 500 points, 150 each, and use up its stock for the day.
    const WireReply bought = exchange(client, kMoonlight, 3);
    EXPECT_EQ(bought["lessBuyCount"], 0);
    EXPECT_EQ(bought["changeInfo"]["pvpscorc"], 50);
    EXPECT_THAT(column(bought["changeInfo"]["pack"], "templateId"), ElementsAre(42002)) << "The gem waits its turn.";

    server.advanceTime(server::kDay);
    // Ids count from 1 and the list from 0, hence the - 1; the next test checks that the ids have
    // no gaps.
    EXPECT_EQ(enterAgain().request(msg::ArenaStore)["shoplist"][kMoonlight - 1]["cangetnum"], 3);
}

TEST_F(ArenaRules, TheStoreSellsOnlyWhatTheGameCanTakeThere) {
    server.withWorld([](server::World& world) {
        int place = 0;
        for (const auto& [id, good] : *world.tables()["ARENASTORE"].getTableData()) {
            EXPECT_EQ(id, ++place);
            const int sold = good.getIntData("item");
            EXPECT_TRUE(sold == item::kShiningStone || server::itemType(world.tables(), sold) == item::Material)
                << sold;
        }
    });
}

TEST_F(ArenaRules, RankingsAreSortedAndFiltered) {
    WireClient& leader = enter({.skin = 2, .stage = 11001});
    WireClient& client = enter({.skin = 3, .heroes = 3});
    const auto ranking = [&](int type, int group) {
        return client.request(msg::Ranking, {{"type", type}, {"classify", group}});
    };
    const WireReply byStage = ranking(1, 13);
    EXPECT_EQ(byStage["ranklist"].size(), 100u);
    EXPECT_EQ(byStage["ranklist"][0]["characterId"], leader.userId);
    EXPECT_TRUE(std::ranges::is_sorted(column(byStage["ranklist"], "guankaId"), std::greater()));
    EXPECT_EQ(byStage["myinfo"]["no"], 202) << "A place beyond the list is still told.";
    // The client entered with skin 3 and so is not in group 2; 0 stands for having no place in a
    // list.
    EXPECT_EQ(ranking(1, 2)["myinfo"]["no"], 0);
    EXPECT_TRUE(ranking(4, 13).refused() && ranking(1, 15).refused());

    // Group 14 holds the asker and their friends, so the friendship has to exist before the two
    // lists below are requested. The killed boss puts the leader first in type 3, while type 2
    // puts the client with its three heroes first.
    server.withPlayer(leader.userId, [&](server::Player& player) {
        server::Player other(player.world(), client.userId);
        server::makeFriends(player, other);
        player.did(server::Deed::KilledBoss);
    });
    EXPECT_THAT(column(ranking(2, 14)["ranklist"], "characterId"), ElementsAre(client.userId, leader.userId));
    EXPECT_THAT(column(ranking(3, 14)["ranklist"], "characterId"), ElementsAre(leader.userId, client.userId));
}

TEST_F(ArenaRules, EveryContenderShowsOneDamageOnTheLadderAndInTheRanking) {
    WireClient& client = enterAt(5, {.heroes = 4, .heroLevel = 40});
    std::map<int, Json::Value> onTheLadder;
    const WireReply ladder = client.request(msg::ArenaRanking);
    for (const Json::Value& row : ladder["PMList"])
        onTheLadder[row["characterId"].asInt()] = row["dps"];

    const WireReply byDamage = client.request(msg::Ranking, {{"type", 2}, {"classify", 13}});
    std::vector<double> shown;
    // Contenders missing from the ladder's list are passed over, so this count proves that the
    // comparison was not made on next to nothing.
    int compared = 0;
    for (const Json::Value& row : byDamage["ranklist"]) {
        shown.push_back(plainNumber(row["totalAtk"]));
        if (const auto found = onTheLadder.find(row["characterId"].asInt()); found != onTheLadder.end()) {
            EXPECT_EQ(found->second, row["totalAtk"]) << row["nickname"].asString();
            ++compared;
        }
    }
    EXPECT_GT(compared, 50);
    EXPECT_TRUE(onTheLadder.contains(client.userId));
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater())) << "The list shows what it is sorted by.";
}

} // namespace
} // namespace orvane::test
