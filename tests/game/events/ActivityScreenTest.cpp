/*
 * These tests drive the activity screen through game time and check which activity icons stay in
 * its list and what its count-downs read. Opening starts the server clock, adds the layer and only
 * then hands the model a reply, so the screen has to fill itself from data that arrives late.
 * After that the tests let time pass or tap, and read the tags of the icons or the texts on the
 * scene. The screen and the model share the clock, so end times are written relative to its start.
 */
#include "game/events/activity/ActivityLayer.h"
#include "game/events/activity/ActivityModel.h"
#include "game/framework/net/JsonObject.h"
#include "tests/game/framework/ModuleStage.h"

namespace orvane::test {
namespace {

using enum ACTIVITY_STENCIL_TYPE;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::int64_t kNow = 1'700'000'000;
// An end time that the screen treats as endless.
constexpr std::int64_t kNever = 2524579200;

// The screen on its own, with activities that start and end within seconds.
class ActivityScreen : public ModuleStage {
protected:
    // Times are in seconds on the server's clock. The default start of 0 lies long before kNow, so
    // such an activity has already begun.
    struct Offer {
        int id;
        ACTIVITY_STENCIL_TYPE stencil;
        std::int64_t end;
        std::int64_t start = 0;
    };

    static ActivityModel& model() { return *ActivityModel::getInstance(); }

    void open(const std::vector<Offer>& offers) {
        LocalTimer::getInstance()->startTimer(kNow);
        scene->addChild(ActivityLayer::create());
        // The list stays hidden until the data is there.
        EXPECT_FALSE(scene->find("Pnl_ForeverList")->isVisible());

        JsonObject entries;
        std::vector<JsonObject> times;
        for (const Offer& offer : offers) {
            // The entry number is the activity id times 100 plus 1, so 10004 gets 1000401, the
            // number that the purchase test reports.
            entries.set(std::to_string(offer.id).c_str(),
                        std::vector{JsonObject{{"activity_Num", offer.id * 100 + 1}}});
            const JsonObject info{
                {"stencilType", offer.stencil}, {"sort", offer.id}, {"iconRes", 1}, {"pictureRes", 101}};
            // Start and end travel as strings, while the ids are numbers.
            times.push_back({{"activity_Id", offer.id},
                             {"starttime", std::to_string(offer.start)},
                             {"endtime", std::to_string(offer.end)},
                             {"activity_info", info}});
        }
        model().parseGetActDataList(
            JsonObject{{"vaild_activity_dict", entries}, {"vaild_activity_time", times}}.value());
        frame();
    }

    // The icons carry their activity id as tag, so this gives the ids in list order.
    std::vector<int> strip() {
        std::vector<int> ids;
        for (const Widget* icon : scene->find<ListView>("ListView")->getItems())
            ids.push_back(icon->getTag());
        return ids;
    }
};

TEST_F(ActivityScreen, CountDownRemovesItsOwnActivityOnly) {
    open({{10000, LimitedTime, kNow + 4}, {10001, Permanent, kNever}, {10002, Permanent, kNever}});
    // The opening frame has already used a little of the 4 seconds, and whole seconds are shown,
    // hence 3. After 1.5 seconds more about 2.5 are left, hence 2.
    EXPECT_THAT(texts(), Contains("0天00:00:03"));
    elapse(1.5f);
    EXPECT_THAT(texts(), Contains("0天00:00:02"));
    elapse(5);
    EXPECT_THAT(strip(), ElementsAre(10001, 10002));
}

TEST_F(ActivityScreen, CountDownEndsWithItsPanel) {
    open({{10000, Discount, kNow + 4}, {10001, Permanent, kNever}});
    // Switches to the other activity's panel. The count-down of 10000 goes with its panel, so
    // 10000 is still listed after its end has passed.
    tap(scene->find<ListView>("ListView")->getItem(1)->getWorldBox().center());
    elapse(6);
    EXPECT_THAT(strip(), ElementsAre(10000, 10001));
}

TEST_F(ActivityScreen, ALongPauseIsNotCountedTwice) {
    // 90061 seconds are one day, one hour, one minute and one second. The clock jumps 99998
    // seconds and 1.5 more elapse, which leaves about 90061.5 of the total. Subtracting the pause
    // a second time would give far less.
    open({{10000, GiftPack, kNow + 90061 + 100'000}});
    Clock::advance(99'998);
    elapse(1.5f);
    EXPECT_THAT(texts(), Contains("1天01:01:01"));
}

TEST_F(ActivityScreen, AnEndlessActivityHasNoCountDown) {
    for (const ACTIVITY_STENCIL_TYPE stencil : {LimitedTime, GiftPack, Discount}) {
        // Each round needs a new layer and a new model, otherwise the icon of the round before
        // would still be there. The layer goes before the model it shows.
        scene->removeAllChildren();
        ActivityModel::destroyInstance();
        open({{10000, stencil, kNever}});
        elapse(2);
        EXPECT_THAT(strip(), ElementsAre(10000));
        // Neither the label for the remaining time nor anything that looks like a clock may
        // appear.
        EXPECT_THAT(texts(), Not(Contains(testing::AnyOf("剩余时间", HasSubstr("00:")))));
    }
}

TEST_F(ActivityScreen, ActivitiesStartAndEndByTheServersClock) {
    // 10000 starts and ends at the same second and is still listed once that second has passed.
    // 10001 disappears after its end at 2 seconds.
    open({{10000, Permanent, kNow + 5, kNow + 5}, {10001, Permanent, kNow + 2}, {10011, Permanent, kNever}});
    EXPECT_THAT(strip(), ElementsAre(10001));
    elapse(3.5f);
    EXPECT_THAT(strip(), IsEmpty());
    elapse(5);
    EXPECT_THAT(strip(), ElementsAre(10000));
    EXPECT_TRUE(scene->find("Pnl_ForeverList")->isVisible());
}

TEST_F(ActivityScreen, AFirstPurchaseCountsAsAChange) {
    open({{10004, Discount, kNever}});
    // The player's own record names the activity but holds no purchase counts, so the first report
    // has nothing to be compared with.
    model().parseGetSelfActDataList(JsonObject{{"ret_info", std::vector{JsonObject{{"actId", 10004}}}}}.value());
    // Reports a total number of purchases and tells whether the reward dialog is open afterwards.
    const auto report = [&](int count) {
        model().parseSetOffSaleFunc(
            JsonObject{{"activity_Num", 1000401}, {"buyTimesMap", JsonObject{{"1000401", count}}}}.value());
        return shows("LayerGetElement");
    };
    EXPECT_TRUE(report(1));
    // Gives the reward dialog time to close by itself, so that the second report can show that an
    // unchanged count opens none.
    elapse(4);
    EXPECT_FALSE(report(1));
}

} // namespace
} // namespace orvane::test
