/*
 * Plays stages by settling their waves and compares the gold paid with the rewards in the server's
 * own tables, so the expected amounts follow the data. Which settlement is paid, left unpaid or
 * refused depends on the player's place in the stages, so the requests of a test build on the ones
 * before. Tap gold, passive bonuses, boss drops and the pay for an absence are checked on top of
 * that.
 */
#include "server/rules/shared/Stages.h"
#include "server/rules/shared/Team.h"
#include "server/rules/shared/Wallet.h"
#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

class BattleRules : public ServerFixture {
protected:
    // The result of findWave is dereferenced unchecked, so this may be called only for a wave that
    // the tables have.
    double reward(int stage, int wave) {
        double gold = 0;
        server.withWorld([&](server::World& world) {
            gold = server::bigNumberOf(*findWave(world.tables(), server::Wave{stage, wave}), "rewards", "rewardsUnit")
                       .toDouble();
        });
        return gold;
    }

    // The gold that a settlement pays; -1 when it is refused.
    double pay(WireClient& client, const JsonObject& settlement) {
        // The reply carries the new total, so the balance from before is taken off; a resent
        // settlement thus gives 0, not -1.
        const double before = gold(client);
        const WireReply reply = client.request(msg::FightSettlement, settlement);
        return reply.refused() ? -1 : plainNumber(reply["changeInfo"]["gold"]) - before;
    }
};

TEST_F(BattleRules, FollowThePlayerThroughADayAndItsBoss) {
    enum Outcome { Paid, Unpaid, Refused };
    // Each row starts from the state that the rows above it left, so their order matters.
    const struct {
        int stage, wave;
        Outcome outcome;
    } story[] = {
        {10003, 3, Refused}, // skips a wave
        {10003, 2, Paid},    //
        {10003, 2, Unpaid},  // resent
        {10003, 3, Paid},    //
        {10003, 3, Paid},    // the boss was too strong
        {10005, 1, Refused}, // skips the boss
        {10004, 1, Paid},    //
        {10004, 1, Unpaid},  // resent
        {10005, 4, Refused}, // no such wave
        {10005, 1, Paid},
    };
    WireClient& client = enter({.stage = 10003, .wave = 2});
    for (const auto& [stage, wave, outcome] : story) {
        // The reward is looked up for paid rows alone, since 10005 has no wave 4 to look up.
        const double expected = outcome == Paid ? reward(stage, wave) : outcome == Unpaid ? 0 : -1;
        EXPECT_NEAR(pay(client, wonWave(stage, wave)), expected, 1e-6) << stage << " wave " << wave;
    }
    // The index is one less than the wave to fight next: wave 1 of 10005 is won, so wave 2
    // follows.
    EXPECT_EQ(enterAgain().payload["waveIndx"], 1);
}

TEST_F(BattleRules, ALoginNeverStartsAtABoss) {
    WireClient& client = enter({.stage = 10004});
    EXPECT_EQ(client.payload["guankaId"], 10003);
    EXPECT_EQ(client.payload["waveIndx"], 2);
    EXPECT_GT(pay(client, wonWave(10003, 3)), 0);
}

TEST_F(BattleRules, TheLastWaveOfAllRepeats) {
    int last = 0;
    server.withWorld([&](server::World& world) { last = world.tables()["STAGE"].getRows().rbegin()->first; });
    WireClient& client = enter({.stage = last});
    // The reward of the highest stage may be too large for an absolute tolerance, so the ratio is
    // compared with 1.
    for (int round = 0; round < 2; ++round)
        EXPECT_NEAR(pay(client, wonWave(last, 1)) / reward(last, 1), 1, 1e-9);
}

TEST_F(BattleRules, TapGoldIsPaidOnlyWithTheGoldenTouchAndAsFarAsTheTapsCanHaveEarnedIt) {
    constexpr int kGoldenTouch = 99006, kOpensAt = 135;
    const auto taps = [](int wave, double gold, const char* unit) {
        return wonWave(10001, wave).set("clickNum", 20).set("num", gold).set("unit", unit);
    };
    double perTap = 0;
    server.withWorld([&](server::World& world) {
        perTap = server::skillValue(world.tables().row("SKILL", kGoldenTouch), kOpensAt);
    });

    EXPECT_NEAR(pay(enter({.crystalLevel = kOpensAt - 1}), taps(1, 1.5, "K")), reward(10001, 1), 1e-6);
    // At level 135 a claim of 1.5K adds 1500 in full, while 9 bi is cut to what 20 taps can earn,
    // 20 * perTap.
    WireClient& client = enter({.crystalLevel = kOpensAt});
    EXPECT_NEAR(pay(client, taps(1, 1.5, "K")), reward(10001, 1) + 1500, 1e-6);
    EXPECT_NEAR(pay(client, taps(2, 9, "bi")), reward(10001, 2) + 20 * perTap, 1e-6);
}

TEST_F(BattleRules, GoldPassivesRaiseAWavesGoldButNotABosses) {
    WireClient& client = enter({.stage = 10003, .wave = 3, .heroLevel = 25});
    EXPECT_NEAR(pay(client, wonWave(10003, 3)) / reward(10003, 3), 1.08, 1e-6);
    EXPECT_NEAR(pay(client, wonWave(10004, 1)) / reward(10004, 1), 1, 1e-6);
}

TEST_F(BattleRules, ABossDropsWhatThePlayerThenHolds) {
    WireClient& client = enter({.stage = 10004});
    const WireReply reply = client.request(msg::FightSettlement, wonWave(10004, 1));
    ASSERT_FALSE(reply["dropOut"].empty());
    // A new player held none of these before, so the amount held must equal the drop.
    for (const Json::Value& drop : reply["dropOut"])
        EXPECT_EQ(amount(client, drop["templateId"].asInt()), drop["amount"].asInt());
    EXPECT_EQ(reply["changeInfo"]["pack"].size() + 1, reply["dropOut"].size()); // all but the diamonds
}

TEST_F(BattleRules, AnAbsencePaysForADayAtMostAndDoubleForVipHours) {
    using server::kHour;
    const auto earnings = [&](server::Seconds away, int vipLevel) {
        // A new player owns nothing but the pay for the absence, so gold and offlinegold must
        // agree within a thousandth.
        const Json::Value payload = enter({.stage = 10101, .vipLevel = vipLevel, .away = away}).payload;
        EXPECT_TRUE(payload["offlinegold"]["value"].isInt64());
        EXPECT_NEAR(plainNumber(payload["offlinegold"]), plainNumber(payload["gold"]),
                    plainNumber(payload["gold"]) / 1000);
        EXPECT_EQ(payload["offlineviptime"].asInt(), vipLevel * 2 * kHour);
        return plainNumber(payload["gold"]);
    };
    const double hourly = earnings(kHour, 0);
    EXPECT_EQ(earnings(30, 0), 0);
    // 100 hours count as 24. At VIP level 1, two of the five hours below count twice: 5 + 2 = 7.
    EXPECT_NEAR(earnings(100 * kHour, 0) / hourly, 24, 1e-6);
    EXPECT_NEAR(earnings(5 * kHour, 1) / hourly, 7, 1e-6);
    EXPECT_EQ(enterAgain().payload["offlinetime"], 0);
}

} // namespace
} // namespace orvane::test
