/*
 * Drives the game's shared services inside an empty running scene: stored values, sound, tables,
 * icon paths, feature gates, picture loading and the server clock. The services are singletons, so
 * a test reaches the same state from wherever it calls getInstance(), and the stage destroys them
 * after each test. Device time is frozen and moves only when a test calls elapse() or
 * Clock::advance().
 */
#include "engine/audio/Audio.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/loading/ResourceLoader.h"
#include "game/framework/net/JsonObject.h"
#include "game/framework/utils/FunctionManager.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/framework/utils/SoundUtils.h"
#include "game/framework/utils/TimeFormat.h"
#include "game/player/BarrierModel.h"
#include "tests/game/framework/ModuleStage.h"
#include "tests/support/Eventually.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Services = ModuleStage;

TEST_F(Services, LocalDataIsScrambledAndDamageReadsAsTheFallback) {
    const CLocalData& data = *CLocalData::getInstance();
    KeyValueStore& store = KeyValueStore::shared();
    data.setBoolForKeyValue("flag", true);
    data.setIntegerForKeyValue("number", 12);
    data.setStringForKeyValue("name", "星座");
    // This text is too long to be taken, so the read below still finds the earlier name.
    data.setStringForKeyValue("name", std::string(256, 'x'));

    // The stored form is pinned to the character, because values already saved in it would stop
    // reading back if it changed.
    EXPECT_EQ(store.getString("data_flag"), "0130");
    EXPECT_EQ(store.getString("data_number"), "02330230");
    EXPECT_EQ(data.getIntegerForKeyValue("number"), 12);
    EXPECT_EQ(data.getStringForKeyValue("name"), "星座");
    // These are cut short, differ from the stored form in one digit, or contain letters. None may
    // pass for a number.
    for (const char* damaged : {"0", "013", "03330230", "zz33"}) {
        store.setString("data_number", damaged);
        EXPECT_EQ(data.getIntegerForKeyValue("number", -7), -7) << damaged;
    }
}

TEST_F(Services, UnscramblingDoesNotRevealASecret) {
    const CLocalData& data = *CLocalData::getInstance();
    data.setSecretForKeyValue(localkey::kPassword, "hunter22");
    // The ordinary getter undoes only the scramble, so the secret needs a further step that
    // getSecretForKeyValue() alone reverses.
    EXPECT_THAT(data.getStringForKeyValue(localkey::kPassword), testing::Not(testing::HasSubstr("hunter22")));
    EXPECT_EQ(data.getSecretForKeyValue(localkey::kPassword), "hunter22");
}

TEST_F(Services, MusicSwitchStopsTheTrackAndIsRemembered) {
    const std::string track = "bgm";
    SoundUtils::playSoundMusic(track);
    SoundUtils::getInstance()->setSoundMusicOn(false);
    // The next use builds a new instance, which can know that the music is off only from what was
    // stored.
    SoundUtils::destroyInstance();

    SoundUtils::playSoundMusic(track);
    EXPECT_THAT(Audio::currentMusic(), IsEmpty());
    SoundUtils::getInstance()->setSoundMusicOn(true);
    SoundUtils::playSoundMusic(track);
    EXPECT_EQ(Audio::currentMusic(), ResourceUtils::getSoundMusicPath(track));
}

TEST_F(Services, EveryTableLoadsEvenAfterItsRegistryIsGone) {
    // The map keeps the tables while the singletons go. getTableData() is called only after that,
    // so loading must not depend on the manager.
    const DataManager::Tables tables = DataManager::getInstance()->getDataInfoFunc();
    destroyPlayerSingletons();
    EXPECT_EQ(tables.size(), 27);
    for (const auto& [name, table] : tables)
        EXPECT_EQ(table->getTableData()->getFieldIndex("id"), 0) << name;
}

TEST_F(Services, MissingIconsFallBackToTheStandBy) {
    EXPECT_EQ(ResourceUtils::getEquipImgPath(10001), "Image/Icon/Tools/10001.png");
    for (const std::string& standBy : {ResourceUtils::getEquipImgPath(-7), ResourceUtils::getSkillIconPath(-7)})
        EXPECT_TRUE(Files::exists(standBy)) << standBy;
}

TEST_F(Services, GateOpensOnlyPastItsStage) {
    // The only stage number here is 10008. It has to be passed, not just reached, so Cards is
    // closed at 10008 and open at 10009, while the other two features are open even at 10001.
    DataManager::getInstance()->getDTSystem()->loadText("id,value\n2,10008\n3,\n");
    const auto isOpenAt = [](int stageId, FUNCTION_TYPE feature) {
        BarrierModel::getInstance()->initData(JsonObject{{"guankaId", stageId}}.value());
        return FunctionManager::getInstance()->isFunctionOpen(feature);
    };
    EXPECT_TRUE(isOpenAt(10009, FUNCTION_TYPE::Cards));
    EXPECT_TRUE(isOpenAt(10001, FUNCTION_TYPE::Equipment));
    EXPECT_TRUE(isOpenAt(10001, FUNCTION_TYPE::Arena));
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_FALSE(isOpenAt(10008, FUNCTION_TYPE::Cards));
    EXPECT_THAT(texts(), ElementsAre("通关第2关后开放"));
}

class PictureLoading : public ModuleStage {
protected:
    // The queue's length at each report.
    std::vector<int> load(bool reportEachImage) {
        std::vector<int> reports;
        // The callback refers to a local vector, so it must not run after load() has returned.
        loader.startAsyncLoading([&] { reports.push_back(loader.getResNumFunc()); }, reportEachImage);
        EXPECT_TRUE(eventually([&] { return frame(), !reports.empty() && reports.back() == 0; }));
        // The extra second of frames gives a late or repeated report time to be recorded.
        elapse(1);
        return reports;
    }

    ResourceLoader& loader = *ResourceLoader::getInstance();
};

TEST_F(PictureLoading, ReportsEachPictureOfASeriesExactlyOnce) {
    std::filesystem::create_directories(saves.path("Image/Set"));
    // The gap at Set3 ends the series, so Set4 is not loaded and three reports follow, not four.
    for (const char* name : {"Set0.png", "Set1.png", "Set2.png", "Set4.png"})
        std::filesystem::copy_file(Files::fullPath("Image/Icon/Tools/test.png"), saves.path("Image/Set/") + name);
    Files::prependSearchPath(saves.path());

    loader.addAsyncUIRes("Set");
    // The queue is emptied as a whole: its length is still 3 at the first two reports and 0 at the
    // last.
    EXPECT_THAT(load(true), ElementsAre(3, 3, 0));
    loader.addAsyncUIRes("Set"); // cached now, so each report comes before the next step
    EXPECT_THAT(load(true), ElementsAre(3, 3, 0));
    loader.addAsyncUIRes("Set");
    EXPECT_THAT(load(false), ElementsAre(0));
    // A series without pictures still reports once, so a caller that waits for the end is not left
    // waiting.
    loader.addAsyncUIRes("NoSuchSet");
    EXPECT_THAT(load(true), ElementsAre(0));
}

class ServerClock : public ModuleStage {
protected:
    static constexpr std::int64_t kStart = 1700000000;

    struct Ears final : HourListener, TimeLocalListener, TimeStampListener {
        void hourTick(int hour) override { hours.push_back(hour); }
        void timeTick(int elapsed) override { ticks.push_back(elapsed); }
        void timeOut() override {
            // With repeats at 1 the first call already reaches the limit and adds nothing. With 2
            // the listener is added once more.
            if (++timeOuts < repeats) LocalTimer::getInstance()->addTimeStampListener(this);
        }

        std::vector<int> hours, ticks;
        int timeOuts = 0;
        int repeats = 1;
    };

    ServerClock() { clock.startTimer(kStart); }

    LocalTimer& clock = *LocalTimer::getInstance();
    Ears ears;
};

TEST_F(ServerClock, CountDownHearsItsLastSecondAndIsDropped) {
    ears.endTime = kStart + 2;
    clock.addLocalTimerListener(&ears);
    clock.startTimer(kStart); // a second role login must not double the ticks
    elapse(5.25);
    EXPECT_EQ(clock.getCurServerTime(), kStart + 5);
    // Ticks come at kStart + 1 and at the end time itself, kStart + 2. The three seconds after
    // that add none.
    EXPECT_THAT(ears.ticks, ElementsAre(1, 1));
    EXPECT_FALSE(clock.isLocalTimerListenerExist(&ears));
}

TEST_F(ServerClock, CatchesUpAfterAnHourInTheBackground) {
    ears.endTime = kStart + kSecondsPerDay;
    ears.timeStamp = kStart + 60;
    clock.addHourListener(&ears);
    clock.addLocalTimerListener(&ears);
    clock.addTimeStampListener(&ears);
    // Only the clock moves here and no frame runs, so the first tick afterwards has to cover the
    // whole gap: 3600 seconds and the one it falls in, 3601.
    Clock::advance(kSecondsPerHour);
    elapse(2.25);
    EXPECT_THAT(ears.ticks, ElementsAre(kSecondsPerHour + 1, 1));
    EXPECT_THAT(ears.hours, ElementsAre(calendarTime(kStart + kSecondsPerHour).tm_hour));
    EXPECT_EQ(ears.timeOuts, 1);
}

TEST_F(ServerClock, StampListenerMayRegisterAgainFromItsCall) {
    ears.repeats = 2;
    clock.addTimeStampListener(&ears);
    // A registration made during the call must wait for a later tick, so there is one call by now
    // and the second comes in the next five seconds.
    elapse(1.25);
    EXPECT_EQ(ears.timeOuts, 1);
    elapse(5);
    EXPECT_EQ(ears.timeOuts, 2);
}

} // namespace
} // namespace orvane::test
