/*
 * Plays through the sign-in calendar, the task and achievement screens and the activities,
 * checking what a claim pays and what it changes on screen. Time and progress come from the test:
 * crossMidnight() moves the clock, does() records deeds on the server, and the running client has
 * to notice both. A claim opens a reward pop-up, which takeRewards() reads and closes before the
 * next tap, and choose() brings an activity into view before tapping it. Balances are read from
 * the client's model and in places compared with the server's.
 */
#include "engine/ui/Widgets.h"
#include "game/events/sign/LayerSignController.h"
#include "game/framework/data/ItemIds.h"
#include "game/player/MainModel.h"
#include "server/rules/shared/Vip.h"
#include "tests/journeys/BattleJourney.h"

namespace orvane::test {
namespace {

using server::Deed;
using server::kDay;
using testing::HasSubstr;

constexpr int kTasksOpenStage = 10005;

class Events : public BattleJourney {
protected:
    static std::int64_t diamonds() { return MainModel::getInstance()->getDiamond(); }

    void does(Deed::Kind kind, double times) {
        // The deed is credited to whichever account is logged in at that moment, without being
        // played. A test then waits for the mark or button it should bring up.
        server.withPlayer(player.id(), [&](server::Player& stored) { stored.did(kind, times); });
    }
    // Reads the reward pop-up and taps it away.
    std::string takeRewards() {
        const std::string text = player.text("LayerGetElement");
        // Waiting for the pop-up to go keeps the next tap from landing on it.
        player.tapAt({360, 200}).waitUntilGone("LayerGetElement");
        return text;
    }
    // The picture of the mark on a calendar cell: a tick, the sign of a second claim, or none.
    std::string markOn(const std::string& cell) {
        // Only direct, visible children count, since a mark that is merely hidden must read as
        // none.
        for (const Node* child : player.node(cell).getChildren())
            if (const auto* mark = dynamic_cast<const ImageView*>(child); mark && mark->isVisible())
                for (const char* name : {"img_gou", "img_buling"})
                    if (mark->getTexturePath().find(name) != std::string::npos) return name;
        return "";
    }
    // From noon to a moment after midnight, or from there to the next.
    void crossMidnight() {
        const server::Seconds midnight = server::Clock::startOf(server::Clock::dayOf(server.now()) + 1);
        // Skips to four seconds before midnight and plays the last stretch, so the running game
        // lives through the change of day. From noon that is 43200 - 4 = 43196 s skipped, then 7 s
        // played, ending 3 s into the new day.
        player.skipTime(static_cast<double>(midnight - server.now() - 4)).advance(7);
    }
    // Taps the icon above that name.
    TestPlayer& choose(const std::string& activity) {
        // An icon outside the visible part of the list cannot be tapped, so it is scrolled to
        // first.
        const std::string icon = "ListView/" + activity + "/Btn_Icon";
        return player.scrollTo(icon, "ListView").tap(icon);
    }
};

// --- Sign-in ---

TEST_F(Events, SigningTodayPaysTicksTheCellAndClearsTheDot) {
    player.enterGame({.stage = kQuietStage}).waitFor("Button_Sign/IMG_Dian").tap("Button_Sign").screenshot("sign");
    // The label names the calendar month, but the cells count sign-ins: a first sign-in is icon0
    // whatever the date.
    EXPECT_EQ(player.text("Label_Date"), "3月1日 - 3月31日");
    EXPECT_FALSE(player.node<Button>("Button_Get").isTouchEnabled());
    player.tap("icon1").waitForText("不可签到").advance(2);

    player.tap("icon0").screenshot("sign_reward", 1.3f);
    EXPECT_EQ(takeRewards(), "钻石 50");
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(markOn("icon0"), "img_gou");
    EXPECT_FALSE(player.has("Ani_Brevik_tongyongFG"));
    EXPECT_EQ(player.text("LayerSign/Label_Num"), "1/7");
    player.tap("icon0").waitForText("已经领过奖励").tap("Button_Close").waitUntilGone("LayerSign");
    EXPECT_FALSE(player.has("Button_Sign/IMG_Dian"));

    // A new day makes a new cell claimable, and the dot has to come back without a login.
    crossMidnight();
    player.waitFor("Button_Sign/IMG_Dian");
}

TEST_F(Events, TheVipShareOpensWhenTheLevelRises) {
    player.enterGame({.stage = kQuietStage}).tap("Button_Sign").tap("icon0");
    crossMidnight();
    player.waitFor("icon1/Ani_Brevik_tongyongFG").tap("icon1");
    EXPECT_EQ(takeRewards(), "闪耀石 30");
    // This cell pays twice, the second share being for VIPs. The mark shows that it is still open,
    // and the tap below is refused for the level.
    EXPECT_EQ(markOn("icon1"), "img_buling");
    player.tap("icon1").waitForText("vip等级不够").advance(2).tap("Button_Close");

    player.tap("Btn_Activity");
    // The gift pack is paid for to raise the VIP level but is not claimed, so its contents cannot
    // blur the 60 stones counted at the end.
    choose("星辉礼包").tap("Btn_Buy").tap("Sdk_Pay").waitFor("Pnl_Gift/Btn_Get").tap("Btn_Close");
    player.waitFor("Button_Sign/IMG_Dian")
        .tap("Button_Sign")
        .waitFor("icon1/Ani_Brevik_qiandao")
        .screenshot("sign_vip");
    player.tap("icon1");
    EXPECT_EQ(takeRewards(), "闪耀石 30");
    EXPECT_EQ(markOn("icon1"), "img_gou");
    EXPECT_EQ(MainModel::getInstance()->getShiningStone(), 60);
}

TEST_F(Events, AFullMonthEndsInAFreshCalendarAndKeepsTheAccumulatedDays) {
    // Nine days before the usual start is the first of March, so the 31 days skipped in the loop
    // end on 1 April, with a sign-in on each day of March.
    server.setTime(TestServer::startTime() - 9 * kDay);
    player.enterGame({.stage = kQuietStage}).tap("Button_Sign");
    for (int day = 0; day < 31; ++day) {
        const std::string cell = "icon" + std::to_string(day);
        // The day reaches the game with its next heartbeat, and what the game then asks for holds the screen a moment.
        player.waitFor(cell + "/Ani_Brevik_tongyongFG").waitUntilGone("LayerWaiting");
        if (day == 26) player.screenshot("sign_late", 1);
        // The last cell lies below the visible part of the calendar.
        if (day == 30) player.advance(1).scrollTo(cell, "ScrollView_ItemList");
        player.tap(cell);
        takeRewards();
        player.skipTime(kDay);
    }
    player.waitForText("4月1日 - 4月30日").advance(1).tap("Button_Get");
    EXPECT_THAT(takeRewards(), HasSubstr("钻石 200"));
    // The accumulated days outlive the month: 31 sign-ins less the 7 just spent leave 24. The
    // cells start over, and April has no icon30.
    EXPECT_EQ(player.text("LayerSign/Label_Num"), "24/7");
    EXPECT_EQ(markOn("icon0"), "");
    EXPECT_TRUE(player.has("icon0/Ani_Brevik_tongyongFG"));
    EXPECT_FALSE(player.has("icon30"));
    player.screenshot("sign_april");
}

TEST_F(Events, AMonthWithoutAConstellationIsAskedForOncePerOpening) {
    player.enterGame({.stage = kQuietStage}).tap("Button_Sign");
    // Counting starts after the first opening, whose own reply would otherwise be included.
    const Replies months(msg::SignInfo);
    // The reply is handed to the controller directly and has no constellation in it. A screen that
    // asked again at once would loop as long as such replies came, so a second passes with the
    // count still at 0.
    LayerSignController::getInstance()->onRecvMessage(msg::SignInfo, R"({"result": 1, "data": {}})");
    player.advance(1);
    EXPECT_EQ(months.count, 0);
    player.tap("Button_Close").tap("Button_Sign").waitFor("icon0");
    EXPECT_EQ(months.count, 1);
}

// --- Tasks ---

TEST_F(Events, TappingFinishesATaskWhoseActivenessOpensTheFirstBox) {
    player.enterGame({.stage = kTasksOpenStage, .crystalLevel = 9}).advance(1);
    EXPECT_FALSE(player.has("BTN_Achievements/IMG_Dian"));
    // The task needs 100 taps. The bound of 400, or 80 s of play, ends the loop if the dot never
    // appears, and the wait that follows then fails.
    for (int taps = 0; taps < 400 && !player.has("BTN_Achievements/IMG_Dian"); ++taps)
        player.tapAt(kOnTheField).advance(0.2);
    player.waitFor("BTN_Achievements/IMG_Dian").tap("BTN_Achievements").screenshot("tasks", 1.5f);
    EXPECT_TRUE(player.has("BTN_DailyMission/IMG_NewTips"));
    EXPECT_FALSE(player.node<Widget>("IMG_ActiveReward1").isTouchEnabled());

    player.tap("点击攻击100次/BTN_Get");
    EXPECT_EQ(takeRewards(), "钻石 20 闪耀石 10");
    // The task is worth 25 activeness, just enough for the first box, which was locked before the
    // claim.
    player.waitUntil([&] { return player.texts("Label_ActivePoint").back() == "25"; }).screenshot("tasks_box_ready");
    EXPECT_FALSE(player.sees("点击攻击100次"));
    player.tap("IMG_ActiveReward1");
    EXPECT_EQ(takeRewards(), "金币 2K 钻石 10 闪耀石 10");
    EXPECT_FALSE(player.has("BTN_DailyMission/IMG_NewTips"));
    // The client adds up rewards as they arrive, so its total is checked against what the server
    // has stored.
    EXPECT_EQ(diamonds(), server.amountOf(player.id(), item::kDiamond));
    player.scrollTo("VIP1专属每日福利", "TableView_Tasks").screenshot("tasks_box_opened");

    // The new day sets the activeness back to 0 and brings the finished task back to the list.
    crossMidnight();
    player.waitUntil([&] { return player.text("Label_ActivePoint") == "0"; })
        .scrollTo("点击攻击100次", "TableView_Tasks");
}

// The server speaks of a task only once it is finished; in between, each won wave moves the counts on screen.
TEST_F(Events, AnOpenTaskScreenFollowsEachWonWave) {
    player.enterGame({.stage = kToughStage});
    const auto winTheWave = [&] {
        waitForMonsters();
        // The place is noted before the monsters are weakened; a wave settled sooner would leave
        // nothing to wait for.
        const auto before = place();
        weakenMonsters();
        player.waitUntil([&] { return place() != before; }, 10, "the won wave's settlement");
    };
    waitForMonsters();
    tapTheField(7);
    winTheWave();
    player.tap("BTN_Achievements").waitForText("7/100");
    const std::string killed = player.text("击败300只怪物/Label_Progress");

    // The task screen stays open during this wave. Kills have to move their count, while the taps
    // remain at 7 because the wave is won by weakening the monsters.
    winTheWave();
    player.waitUntil([&] { return player.text("击败300只怪物/Label_Progress") != killed; }, 1, "a count to move");
    EXPECT_EQ(player.text("点击攻击100次/Label_Progress"), "7/100");
}

TEST_F(Events, AReceivedAchievementMakesWayForItsNextStep) {
    player.enterGame({.stage = kQuietStage, .crystalLevel = 30}).tap("BTN_Achievements").tap("成就");
    player.screenshot("achievements");
    EXPECT_FALSE(player.has("Label_Active"));
    // Stage 6 has to stay out of sight until the reward for stage 3 has been taken.
    EXPECT_FALSE(player.sees("通过第6关"));
    player.tap("通过第3关/BTN_Get");
    takeRewards();
    EXPECT_TRUE(player.sees("通过第6关"));
    player.tap("每日任务").waitForText("完成1次签到").tap("BTN_Close").waitUntilGone("TaskLayer");
}

TEST_F(Events, GoButtonsLeadWhereTheTaskIsDone) {
    player.enterGame({.stage = kQuietStage});
    player.tap("BTN_Achievements").tap("点击攻击100次/BTN_Go").waitUntilGone("TaskLayer");
    player.tap("BTN_Achievements").tap("提升水晶或星座30级/BTN_Go").waitFor("Slot_0");
    player.tap("BTN_Achievements").tap("完成1次签到/BTN_Go").tap("icon0");
    takeRewards();
    // The sign-in screen was opened on top of the tasks, so closing it reveals them again with the
    // sign-in task ready to claim.
    player.tap("Button_Close").waitFor("完成1次签到/BTN_Get");
    player.scrollTo("挑战竞技场3次", "TableView_Tasks").tap("挑战竞技场3次/BTN_Go").waitFor("AreaLayer");
}

TEST_F(Events, AnotherAccountStartsAfreshAndTheFirstKeepsItsState) {
    const TestAccount second = server.createPlayer({.stage = kQuietStage});
    player.enterGame({.stage = kQuietStage});
    const TestAccount first = player.account();
    player.tap("Button_Sign").tap("icon0");
    takeRewards();
    player.tap("Button_Close").tap("Btn_Activity").tap("累计登录1天/Btn_Get");
    takeRewards();
    player.tap("Btn_Close").tap("BTN_Achievements").tap("完成1次签到/BTN_Get");
    takeRewards();

    player.tap("BTN_Close").logOut().logIn(second).waitFor("Button_Sign/IMG_Dian").tap("Button_Sign");
    EXPECT_EQ(markOn("icon0"), "");
    player.tap("Button_Close").tap("Btn_Activity");
    EXPECT_FALSE(player.has("Img_yilingqu"));
    // The second account is the one logged in now, so the taps count for it and not for the first.
    does(Deed::Tapped, 100);
    player.tap("Btn_Close").tap("BTN_Achievements").waitFor("完成1次签到/BTN_Go").tap("点击攻击100次/BTN_Get");
    takeRewards();
    player.tap("IMG_ActiveReward1");
    EXPECT_THAT(takeRewards(), HasSubstr("金币 2K")) << "the boxes were read before the units";

    // Quitting with the task screen open must not leave it holding freed tasks.
    player.quit().launch().logIn(first).tap("Button_Sign");
    EXPECT_EQ(markOn("icon0"), "img_gou");
    player.tap("Button_Close").tap("BTN_Achievements");
    // The sign-in task gave the first account 10 activeness. The 25 that the other account earned
    // must not show here.
    EXPECT_EQ(player.text("Label_ActivePoint"), "10");
    EXPECT_FALSE(player.sees("完成1次签到"));
}

// --- Activities ---

TEST_F(Events, AReachedEntryIsClaimedAndASaleLowersStockAndDiamonds) {
    player.enterGame({.stage = kTasksOpenStage}).waitFor("Btn_Activity/IMG_Dian").tap("Btn_Activity");
    player.screenshot("activity_login");
    EXPECT_FALSE(player.node<Button>("累计登录2天/Btn_Get").isTouchEnabled());
    player.tap("累计登录1天/Btn_Get");
    EXPECT_THAT(takeRewards(), HasSubstr("钻石 100"));
    EXPECT_FALSE(player.has("Img_Red"));
    player.scrollTo("Img_yilingqu", "Pnl_RewardList").screenshot("activity_claimed");

    const std::int64_t stones = MainModel::getInstance()->getShiningStone();
    choose("每日特惠").tap("剩余数量:5/Btn_Get");
    EXPECT_EQ(takeRewards(), "闪耀石 30");
    EXPECT_EQ(player.text("闪耀石/Lab_Progress"), "剩余数量:4");
    EXPECT_GE(MainModel::getInstance()->getShiningStone(), stones + 30);
    // The login entry gave 100 diamonds and the stones cost 30. The ruby then takes 50, leaving
    // the 20 read at the end, too few for the stardust.
    EXPECT_EQ(diamonds(), 70);

    player.tap("3级红宝石/Btn_Get");
    takeRewards();
    player.waitFor("3级红宝石/Lab_SellOut").screenshot("activity_sale").tap("星尘/Btn_Get").waitForText("钻石不足");
    player.tap("Btn_Close").waitUntilGone("ActivityLayer");
    EXPECT_EQ(player.text("Label_Gem"), "20");
    EXPECT_FALSE(player.has("Btn_Activity/IMG_Dian"));
}

TEST_F(Events, AGiftPackIsPaidForThenClaimedAndCountsAsARecharge) {
    player.enterGame({.stage = kQuietStage}).tap("Btn_Activity");
    choose("星辉礼包").screenshot("activity_gift").tap("仅需18元").tap("Sdk_Pay").tap("Pnl_Gift/Btn_Get");
    EXPECT_THAT(takeRewards(), HasSubstr("钻石 300"));
    EXPECT_FALSE(player.node<Button>("Pnl_Gift/Btn_Get").isTouchEnabled());
    player.screenshot("activity_gift_claimed");

    choose("每日充值").screenshot("activity_daily_recharge");
    choose("累计充值").screenshot("activity_recharge").tap("累计充值6元/Btn_Get");
    takeRewards();
    // The 18 yuan paid for the pack count as a recharge: they reach the step at 6 but not the one
    // at 30, which therefore still offers the way to the charge screen.
    player.tap("累计充值30元/BTN_Go").waitFor("ActivityLayer/LayerCharge");
}

TEST_F(Events, TheFundNeedsVipAndDiamondsAndThenPaysForPastStages) {
    player.enterGame({.diamonds = 500, .stage = kQuietStage}).tap("Btn_Activity");
    choose("成长基金").screenshot("activity_fund").tap("Btn_Buy").waitForText("VIP2才能购买");
    EXPECT_FALSE(player.node<Button>("通过第3关/Btn_Get").isTouchEnabled());

    // The VIP points are written on the server behind the client's back, so the game is restarted
    // to read them.
    server.withPlayer(player.id(), [](server::Player& stored) { stored.edit<server::Vip>().exp = 300; });
    player.restartGame().tap("Btn_Activity");
    choose("成长基金").tap("Btn_Buy").waitForText("钻石不足");
    // The fund costs 600, more than the 500 at hand. The login reward adds 100 and makes it
    // affordable, and the 300 for stage 3 are then the whole balance.
    choose("七日登录").tap("累计登录1天/Btn_Get");
    takeRewards();
    choose("成长基金").tap("Btn_Buy").waitFor("Img_yigoumai").screenshot("activity_fund_bought", 2);
    player.tap("通过第3关/Btn_Get");
    EXPECT_EQ(takeRewards(), "钻石 300");
    EXPECT_EQ(diamonds(), 300);
}

TEST_F(Events, MidnightRestocksTheSaleAndOpensTheHunt) {
    player.enterGame({.diamonds = 50, .stage = kQuietStage, .heroes = 3, .heroLevel = 150}).tap("Btn_Activity");
    choose("冒险之路").screenshot("activity_stages");
    choose("战力冲刺").screenshot("activity_damage");
    // The 50 diamonds pay for exactly one ruby, the day's whole stock, so a buy button after
    // midnight proves the restocking.
    choose("每日特惠").tap("3级红宝石/Btn_Get");
    EXPECT_FALSE(player.has("狩猎盛典"));

    crossMidnight();
    choose("每日特惠").waitFor("3级红宝石/Btn_Get").waitForText("0天23:59");
    // The waves are recorded on the server while the activity screen is open, and the red mark has
    // to arrive there unasked.
    does(Deed::WonWave, 50);
    player.waitFor("狩猎盛典/Img_Red");
    choose("狩猎盛典").screenshot("activity_hunt").tap("击退50波怪物/Btn_Get");
    EXPECT_THAT(takeRewards(), HasSubstr("钻石 20"));
}

} // namespace
} // namespace orvane::test
