#include "game/framework/data/HeroFormulas.h"
#include "server/rules/shared/Team.h"
#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

class HeroRules : public ServerFixture {
protected:
    // Of the steps from one level to another.
    double cost(int slot, int from, int to) {
        double sum = 0;
        server.withWorld([&](server::World& world) {
            for (int level = from; level < to; ++level)
                sum += levelStepCost(world.tables()["UPGRADECOST"], slot, level).toDouble();
        });
        return sum;
    }

    // The table's damage, before any bonus.
    double baseDamage(const Json::Value& hero) {
        double damage = 0;
        server.withWorld([&](server::World& world) {
            const RowData& row = world.tables().row("ROLEBASE", hero["pedestalTemplateId"].asInt());
            damage = ValueFactor2::fromRow(row).damageAt(hero["level"].asInt()).toDouble();
        });
        return damage;
    }
    double bonusFactor(const Json::Value& hero) { return plainNumber(hero["autoatk"]) / baseDamage(hero); }
};

WireReply levelUp(WireClient& client, int slot, int levels) {
    return client.request(msg::HeroLevelUp, {{"pedestalType", slot}, {"levelNumber", levels}});
}

WireReply openSkill(WireClient& client, int slot) {
    return client.request(msg::HeroOpenSkill, {{"pedestalType", slot}});
}

TEST_F(HeroRules, LevellingStopsWhereTheGoldEnds) {
    WireClient& client = enter({.gold = cost(0, 1, 4) + 1});
    const WireReply reply = levelUp(client, 0, 10);
    EXPECT_EQ(reply["level"], 4);
    EXPECT_NEAR(plainNumber(reply["changeInfo"]["gold"]), 1, 1e-6);
    EXPECT_EQ(levelUp(client, 0, 1).message(), "金币不足");
    EXPECT_TRUE(levelUp(client, 2, 1).refused());
}

TEST_F(HeroRules, ASkillStandsBetweenItsLevelAndTheOneBefore) {
    WireClient& client = enter({.gold = 1e6});
    EXPECT_TRUE(openSkill(client, 0).refused());
    EXPECT_EQ(levelUp(client, 0, 100)["level"], 9);
    EXPECT_TRUE(levelUp(client, 0, 1).refused());

    const WireReply opened = openSkill(client, 0);
    EXPECT_EQ(opened["level"], 10);
    EXPECT_EQ(opened["pedestalTemplateId"], heroTemplateId(0, 0, 10));
    EXPECT_NEAR(gold(client), 1e6 - cost(0, 1, 10), 1e-3);
    EXPECT_TRUE(openSkill(client, 0).refused());
}

TEST_F(HeroRules, LevelsEndAtTheCap) {
    WireClient& client = enter({.gold = 1e40, .crystalLevel = kMaxHeroLevel - 2});
    EXPECT_EQ(levelUp(client, 0, 10)["level"], kMaxHeroLevel);
    EXPECT_TRUE(levelUp(client, 0, 1).refused());
    EXPECT_TRUE(openSkill(client, 0).refused());
}

TEST_F(HeroRules, RecruitingOpensTheNextSlotWithAnUnusedSkin) {
    WireClient& client = enter({.skin = 7, .gold = cost(2, 1, 2)});
    const auto recruit = [&](int skin) { return client.request(msg::HeroRecruit, {{"skinType", skin}}); };
    for (const int skin : {7, 0, 13})
        EXPECT_TRUE(recruit(skin).refused()) << skin;
    EXPECT_EQ(recruit(3)["pedestalType"], 2);
    EXPECT_EQ(gold(client), 0);
    EXPECT_EQ(recruit(4).message(), "金币不足");
    EXPECT_EQ(client.request(msg::DamageRefresh)["refresh_atk"].size(), 3u);
}

TEST_F(HeroRules, PassivesCountUntilARebirthDropsThem) {
    // The first slot's first star: +40% and +60% for itself, +5% for all, and 1% of the heroes' damage on a tap.
    WireClient& client = enter({.gold = 1e30, .heroLevel = 174});
    const Json::Value crystal = client.payload["pedestal"][0], hero = client.payload["pedestal"][1];
    EXPECT_NEAR(bonusFactor(hero), 2.05, 1e-5);
    EXPECT_NEAR((plainNumber(crystal["autoatk"]) - baseDamage(crystal)) / plainNumber(hero["autoatk"]), 0.01, 1e-6);

    const WireReply reborn = openSkill(client, 1);
    EXPECT_NEAR(bonusFactor(reborn.data()), 1, 1e-5);
    EXPECT_GT(plainNumber(reborn["autoatk"]), plainNumber(hero["autoatk"]));
}

} // namespace
} // namespace orvane::test
