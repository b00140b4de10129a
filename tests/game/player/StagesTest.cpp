/*
 * Plays the sequence of stages and waves by reporting won and lost fights to BarrierModel and
 * reading the place it moves to. Logging in destroys the model and builds a new one from a server
 * record, which also serves as a restart of the game. Progress events are kept for checking, and
 * small replacement tables test missing rows. The last test wins its way through the real tables.
 */
#include "game/player/BarrierModel.h"
#include "tests/game/player/PlayerStage.h"

namespace orvane::test {
namespace {

using enum DAY_PERIOD_TYPE;
using testing::Pair;

class Stages : public PlayerStage {
protected:
    // Tests count waves from 1, while the record counts from 0, hence wave - 1. Observing comes
    // last because the new instance doesn't know the listener of the old one.
    void logInAt(int stage, int wave) {
        BarrierModel::destroyInstance();
        model().initData(json(StringFormat::format(R"({"guankaId": %d, "waveIndx": %d})", stage, wave - 1)));
        observe<BarrierModel>();
    }
    static BarrierModel& model() { return *BarrierModel::getInstance(); }
    static std::pair<int, int> place() { return {model().getCurStageId(), model().getCurWaveIndex()}; }
    // Copies the event's data, so it can be checked after the event is over.
    void updateSelf(const ObserverEvent& event) override { shown = *event.dataAs<_UI_Progress_Info>(); }

    _UI_Progress_Info shown;
};

TEST_F(Stages, FightsMoveThePlace) {
    struct Case {
        std::pair<int, int> from;
        bool won;
        std::pair<int, int> to;
    };
    // A win moves to the next wave, or past the last wave to the next stage. A loss repeats the
    // first stage's wave, but at the boss stage 10008 it leads back to the third wave of 10007.
    // The last stage 11200, the impossible wave 9 and the unknown stage 999 stay where they are.
    for (const Case& c : {Case{{10001, 1}, true, {10001, 2}},
                          {{10001, 2}, false, {10001, 2}},
                          {{10003, 3}, true, {10004, 1}},
                          {{10004, 1}, true, {10005, 1}},
                          {{11200, 1}, true, {11200, 1}},
                          {{10001, 9}, true, {10001, 9}},
                          {{999, 1}, true, {999, 1}},
                          {{10008, 1}, false, {10007, 3}}}) {
        logInAt(c.from.first, c.from.second);
        model().fightEndUpdate(c.won);
        EXPECT_EQ(place(), c.to) << c.from.first << " wave " << c.from.second;
    }
}

TEST_F(Stages, EveningLoopOutlastsARestartAndEndsWithTheBoss) {
    logInAt(10004, 1);
    model().fightEndUpdate(false);
    // The loss to the boss began a loop on the evening stage. The model is rebuilt here, and a win
    // still stays at 10003, so the loop is remembered outside the instance.
    logInAt(10003, 3);
    model().fightEndUpdate(true);
    EXPECT_THAT(place(), Pair(10003, 3));

    model().jumpToBoss();
    model().fightEndUpdate(true);
    EXPECT_THAT(place(), Pair(10005, 1));
    // After the boss is beaten, a later evening starts without the loop.
    logInAt(10007, 3);
    EXPECT_FALSE(model().isStageLoop());
}

TEST_F(Stages, EachChangeOfStageIsReportedOnce) {
    logInAt(10007, 3);
    const auto report = [this] {
        model().updateBarrierProgressShow({.hpRatio = 0.5f, .bossTime = 15});
        return std::pair(shown.previousPeriod, shown.period);
    };
    // The first report after login has no earlier period. Repeating a report makes both periods
    // equal, so a change shows up once.
    EXPECT_THAT(report(), Pair(None, Evening));
    EXPECT_THAT(report(), Pair(Evening, Evening));
    model().fightEndUpdate(true);
    EXPECT_THAT(report(), Pair(Evening, Boss));
    EXPECT_THAT(report(), Pair(Boss, Boss));
    EXPECT_EQ(shown.day, 2);
    // 15 gives half, so the boss clock here runs for 30.
    EXPECT_FLOAT_EQ(shown.bossTimeRatio, 0.5f);
}

TEST_F(Stages, GapsInTheTablesAreSteppedOver) {
    DataManager* tables = DataManager::getInstance();
    // Wave 2 is listed in the stage but has no row of its own. Wave 3 exists, but its first group
    // has weight 0 and its second names no monsters.
    tables->getDTStage()->loadText("id,waveInfo,levelTpy\n10001,1|2|3,1\n");
    tables->getDTBarrier()->loadText("id,monsterNum,monsterGather\n1,1000,1\n3,50,2\n");
    tables->getDTGather()->loadText("id,pro1,gather1,pro2,gather2\n1,30,7,70,8|9\n2,0,7,5,\n");
    logInAt(10001, 1);
    // A weight of 30 in 100 over 1000 monsters gives about 300. The standard deviation is near
    // 14.5, so a tolerance of 90 practically rules out a chance failure.
    EXPECT_NEAR(std::ranges::count(model().getCurBarrierInfo()->monsterIds, 7), 300, 90);

    model().fightEndUpdate(true);
    EXPECT_THAT(place(), Pair(10001, 3));
    // The missing wave is skipped when moving on, yet it is still counted here.
    EXPECT_EQ(model().getCurBarrierInfo()->waveCount, 3);
    EXPECT_THAT(model().getCurBarrierInfo()->monsterIds, testing::IsEmpty());
}

// An empty wave or a boss without a clock would stall the game, however late it comes.
TEST_F(Stages, EveryWaveOfTheGameCanBeFought) {
    logInAt(10001, 1);
    ValueUnit lastBossHp;
    // Wins until a win no longer changes the place, which happens at the last stage.
    for (std::pair<int, int> previous; previous != place(); model().fightEndUpdate(true)) {
        previous = place();
        const _Barrier_Info* wave = model().getCurBarrierInfo();
        ASSERT_TRUE(wave && !wave->monsterIds.empty() && wave->hp.isValid() && wave->rewards.isValid())
            << previous.first;
        ASSERT_EQ(model().isCurFightBoss(), BarrierModel::getStagePeriod(previous.first) == Boss) << previous.first;
        if (!model().isCurFightBoss()) continue;
        // Boss health must rise strictly from one boss to the next.
        ASSERT_TRUE(wave->time > 0 && wave->hp > lastBossHp) << previous.first;
        lastBossHp = wave->hp;
    }
    // Ensures that the walk didn't stop early, since a stuck place would also end the loop.
    EXPECT_GT(place().first, 11000);
}

} // namespace
} // namespace orvane::test
