/*
 * Casts the seven active skills in a running fight and checks their effects, timers and the gold
 * and damage they bring. Tests enter at a stage where monsters last, cast through the skill bar
 * and then read the fight's counters, the models and the drawn effects. Expected values mostly
 * come from the skill's own table row, so they follow the game's data. Where those rows show too
 * little, a test changes the loaded effect row before it casts. Chances are measured by rolling
 * many times, before and during a skill, so the first measurement must come before the cast.
 */
#include "engine/scene/RadialProgress.h"
#include "game/battle/FightController.h"
#include "game/battle/skills/ActiveSkill.h"
#include "game/battle/skills/ClickSkill.h"
#include "game/battle/skills/NormalSkill.h"
#include "game/battle/skills/PlayerSkills.h"
#include "game/battle/views/SkillItem.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/player/heroes/RoleModel.h"
#include "tests/journeys/BattleJourney.h"

namespace orvane::test {
namespace {

using Counter = enDATA_TIMES_TYPE;

// The values run on from 99001 to 99007 and must keep this order, since skill() uses the distance
// from the first as an index. They also appear in node names such as SkillEffect_99005.
enum Skill { kAutoTaps = 99001, kMeteors, kTapCrit, kHeroCrit, kHaste, kGoldenTouch, kCritPower };

class Skills : public BattleJourney {
protected:
    void enterWithAllSkills(int heroes = 3) {
        player.enterGame({.stage = kToughStage, .crystalLevel = kMasterLevel, .heroes = heroes});
        waitForMonsters();
    }
    static ActiveSkill& skill(Skill id) { return *getActiveSkill()[id - kAutoTaps]; }
    static float column(Skill id, const char* name) { return skill(id).getRow()->getFloatData(name); }
    // Changes the loaded table, for what the game's own rows do not show.
    static void setEffectRow(int id, std::vector<std::string> cells) {
        // Writes into the row that the game itself reads, so it has to be called before the cast
        // that should see it.
        const_cast<RowData*>(DataManager::getInstance()->searchSkillEffectById(id))->setData(std::move(cells));
    }

    // Measured, not read, so it varies a little. With 5000 rolls the standard error is at most
    // 0.007, which the tolerance of 0.05 used by the tests leaves far behind.
    static float critShare(const AbstractSkill& attack) {
        constexpr int kRolls = 5000;
        int critical = 0;
        for (int roll = 0; roll < kRolls; ++roll)
            critical += attack.calcCritMultiple() > 1;
        return static_cast<float>(critical) / kRolls;
    }
    // The largest multiple seen, or 1 if no roll was critical. Even at a chance of 1%, 5000 rolls
    // without a critical are practically impossible.
    static float critFactor(const AbstractSkill& attack) {
        float factor = 1;
        for (int roll = 0; roll < 5000; ++roll)
            factor = std::max(factor, attack.calcCritMultiple());
        return factor;
    }
};

TEST_F(Skills, ACastRunsThenCoolsDownAlsoAcrossARestart) {
    player.enterGame({.stage = kToughStage, .crystalLevel = 10});
    waitForMonsters();
    // Crystal level 10 does not open this skill, so the cast must not count.
    cast(kMeteors);
    player.drag("Skill_99001", {0, 30}).advance(0.5);
    EXPECT_EQ(fight().getTimes(Counter::ActiveSkills), 0) << "One is locked, the other was not pulled far enough.";
    player.press("Skill_99001").screenshot("skill-touched").lift().advance(0.2);

    cast(kAutoTaps);
    // After 9 of 30 seconds the ring has 21 / 30 left, which is 70 percent.
    player.screenshot("skill-running", 9);
    EXPECT_EQ(fight().getTimes(Counter::ActiveSkills), 1);
    EXPECT_GE(player.texts("MonsterField").size(), 5U);
    EXPECT_TRUE(player.has("SkillEffect_99001"));
    EXPECT_NEAR(player.node<RadialProgress>("Skill_99001/Ring").getPercentage(), 70, 3)
        << "Nine of its thirty seconds.";

    // The cool-down of 120 seconds begins when the effect ends. After 1.5 seconds 118.5 are left,
    // shown rounded up as 01:59.
    player.waitUntilGone("SkillEffect_99001", column(kAutoTaps, "time")).screenshot("skill-cooling", 1.5f);
    EXPECT_EQ(player.text("Skill_99001"), "01:59");
    EXPECT_THAT(player.texts("MonsterField"), testing::IsEmpty());
    // A cast while the skill cools down must leave the counter at 1.
    cast(kAutoTaps);
    EXPECT_EQ(fight().getTimes(Counter::ActiveSkills), 1);

    player.restartGame(40);
    EXPECT_FALSE(player.node<SkillItem>("Skill_99001").isEnabled());
    EXPECT_NEAR(skill(kAutoTaps).getCoolDownLeft(), 45,
                5); // 120 less the 32 s since the cast, the 40 away and the login
    player.waitUntil([] { return skill(kAutoTaps).isReady(); }, 60);
    cast(kAutoTaps);
    EXPECT_TRUE(player.has("SkillEffect_99001"));
}

TEST_F(Skills, AStoredCoolDownLosesTheTimeThatHasPassed) {
    player.enterGame();
    struct Case {
        int ago;
        const char* stored;
        float left;
    };
    // 120 stored 10 seconds ago leaves 110, and 120 stored 120 seconds ago leaves exactly 0. A
    // stamp 50 seconds ahead of the clock must leave the 30 as they are and not add to them.
    for (const auto& [ago, stored, left] :
         {Case{10, "120.000000", 110}, {120, "120", 0}, {0, "0", 0}, {-50, "30", 30}}) {
        const std::int64_t stamp = LocalTimer::getInstance()->getCurServerTime() - ago;
        CLocalData::getInstance()->setStringForKeyValue(localkey::skillCoolDownStamp(kAutoTaps), std::to_string(stamp));
        CLocalData::getInstance()->setStringForKeyValue(localkey::skillCoolDownLeft(kAutoTaps), stored);
        // The skill reads both stored values as it is created, so they must be written before
        // this.
        const ActiveSkill* restored = ActiveSkill::create(kAutoTaps);
        EXPECT_EQ(restored->getCoolDownLeft(), left) << ago;
        EXPECT_EQ(restored->isReady(), left == 0) << ago;
    }
}

TEST_F(Skills, EachBonusHoldsWhileItsSkillRunsAndABossEndsThemAll) {
    enterWithAllSkills(12);
    const ClickSkill& tap = *getClickSkill();
    const NormalSkill& hero = *getNormalSkill().front();
    // Measured while no skill runs; these are the values that the checks during the bonuses and
    // after the boss refer to.
    const float tapShare = critShare(tap), heroShare = critShare(hero);
    const float factor = critFactor(tap), interval = hero.calcMaxCD();

    // The meteors are left out, as they strike once and have no bonus that lasts.
    for (const Skill id : {kTapCrit, kHeroCrit, kHaste, kGoldenTouch, kCritPower, kAutoTaps}) {
        cast(id);
        player.screenshot("skill-" + std::to_string(id), 0.2f);
    }
    tapTheField(12);
    player.screenshot("skill-all", 0);
    EXPECT_NEAR(critShare(tap), tapShare + column(kTapCrit, "valueBS"), 0.05);
    EXPECT_NEAR(critShare(hero), heroShare + column(kHeroCrit, "valueBS"), 0.05);
    EXPECT_FLOAT_EQ(critFactor(tap), factor + column(kCritPower, "valueBS"));
    // Haste takes a share off the interval: with 0.25 in the table, 2 seconds would become 1.5.
    EXPECT_FLOAT_EQ(hero.calcMaxCD(), interval * (1 - column(kHaste, "valueBS")));
    EXPECT_EQ(fight().getTimes(Counter::TapGold), 12 * skill(kGoldenTouch).calcSkillEffectValue(kMasterLevel));

    // The old fight is broken off before the stage jumps, and only then does the boss fight start.
    FightController::getInstance()->breakFight(FIGHT_TYPE::Boss);
    BarrierModel::getInstance()->jumpToBoss();
    FightController::getInstance()->handleFight(FIGHT_TYPE::Boss);
    waitForMonsters();
    EXPECT_NEAR(critShare(tap), tapShare, 0.05);
    EXPECT_NEAR(critShare(hero), heroShare, 0.05);
    EXPECT_FLOAT_EQ(critFactor(tap), factor);
    EXPECT_FLOAT_EQ(hero.calcMaxCD(), interval);
    EXPECT_EQ(tap.getGoldByActiveSkill(), 0);
    EXPECT_FALSE(player.has("SkillEffect_99005"));
    // The haste ended early, but its button must still show a cool-down.
    EXPECT_NE(player.text("Skill_99005"), "");
}

TEST_F(Skills, TheGoldOfGoldenTapsReachesThePurse) {
    player.enterGame({.crystalLevel = kMasterLevel});
    waitForMonsters();
    cast(kGoldenTouch);
    tapTheField();
    const int earned = fight().getTimes(Counter::TapGold);
    // Sets the tolerance below in proportion: if the gold of the taps were lost, the sum would be
    // off by more than 1000, not 50.
    ASSERT_GT(earned, 1000);
    // The server's sum is read once the second wave has begun, not straight after the taps.
    player.waitUntil([] { return place().second == 2; }, 60);
    EXPECT_NEAR(server.amountOf(player.id(), item::kGold), earned, 50);
}

TEST_F(Skills, AHeroWhoJoinsDuringTheWarSongLosesNothingAtItsEnd) {
    enterWithAllSkills();
    OrvaneRoleBase* latecomer = RoleModel::getInstance()->getOpenOrvaneBaseList().back();
    const float usual = critShare(*latecomer->getNormalSkill());
    ASSERT_GT(usual, 0);
    // Closed during the cast, the hero gets no bonus, and is opened again while the skill runs. If
    // the end took the bonus from every open hero, this one would fall below its usual chance.
    latecomer->setOpenState(false);
    cast(kHeroCrit);
    latecomer->setOpenState(true);
    player.waitUntilGone("SkillEffect_99004", column(kHeroCrit, "time") + 1);
    EXPECT_GT(critShare(*latecomer->getNormalSkill()), 0);
}

TEST_F(Skills, MeteorsStrikeEveryMonsterOnceAndShowItWhenTheyLand) {
    enterWithAllSkills(1);
    const ValueUnit blow = getClickSkill()->getClickDmg() * column(kMeteors, "valueBS");
    // With twice the health of one blow, a single hit shows 50 percent and a second one would show
    // 100.
    for (Monster* monster : fight().getAllMonster())
        monster->setMaxHP(blow * 2);
    cast(kMeteors);
    // Read straight after the cast: the damage must not show before the meteors land.
    EXPECT_LT(monsters().front()->getDamagePercent(), 1);
    player.screenshot("skill-99002", 0.25f).advance(2);
    for (const UIMonster* monster : monsters())
        EXPECT_NEAR(monster->getDamagePercent(), 50, 1);
    EXPECT_FALSE(player.has("SkillEffect_99002"));
}

TEST_F(Skills, MeteorsCastBetweenWavesWaitForTheWholeWave) {
    player.enterGame({.stage = kToughStage, .crystalLevel = kMasterLevel});
    cast(kMeteors);
    // Makes sure that the cast did fall between two waves; with monsters already there the test
    // would check something else.
    ASSERT_THAT(fight().getAllValidMonster(), testing::IsEmpty());
    player.waitFor("SkillEffect_99002");
    for (const Monster* monster : fight().getAllMonster())
        EXPECT_GE(monster->getCurHP(), getClickSkill()->getClickDmg() * column(kMeteors, "valueBS"));
}

TEST_F(Skills, MeteorsThatLandAfterTheirFightHarmNobodyOfTheNext) {
    enterWithAllSkills();
    weakenMonsters();
    cast(kMeteors);
    // Changes the fight while the meteors are still in the air. The two seconds afterwards are
    // enough for them to land.
    FightController::getInstance()->breakFight(FIGHT_TYPE::Arena);
    FightController::getInstance()->handleFight(FIGHT_TYPE::Arena);
    player.advance(2);
    ASSERT_EQ(monsters().size(), 1U);
    EXPECT_TRUE(monsters().front()->isLiving());
}

TEST_F(Skills, KillsThatNoEffectShowsStillEndTheWave) {
    enterWithAllSkills();
    // Replaced before the cast, so that the kills come without an effect on the screen. The wave
    // must not depend on one to end.
    setEffectRow(kMeteors, {"99002", "3", "1", "0", "0"});
    weakenMonsters();
    cast(kMeteors);
    player.waitUntil([] { return place().second == 2; });
}

TEST_F(Skills, AllLoopingEffectsOfASkillEndWithIt) {
    enterWithAllSkills();
    setEffectRow(99103, {"99103", "3", "0", "0", "0"});
    cast(kTapCrit);
    // Still there after five seconds, so the second effect loops. Without this check its absence
    // at the end might only mean that it had run out by itself.
    EXPECT_TRUE(player.advance(5).has("SkillEffect_99103"));
    player.waitUntilGone("SkillEffect_99003", column(kTapCrit, "time"));
    EXPECT_FALSE(player.has("SkillEffect_99103"));
}

TEST_F(Skills, ATouchOnTheBarDoesNotLoseACastInFlight) {
    enterWithAllSkills();
    // The second tap comes before any time is advanced, while the first cast is still on its way.
    // The second that follows lets it arrive.
    player.press("Skill_99001").moveTo({75, 190}).lift().tap("Skill_99005").advance(1);
    EXPECT_TRUE(skill(kAutoTaps).isRunning());
    const SkillItem& button = player.node<SkillItem>("Skill_99001");
    // The pulled button must also be back in its place and fully opaque, not stuck halfway by the
    // other touch.
    EXPECT_LT(button.getPosition().distance(button.getHome()), 0.1f);
    EXPECT_EQ(button.getOpacity(), kOpaque);
}

} // namespace
} // namespace orvane::test
