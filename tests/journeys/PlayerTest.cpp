/*
 * Plays the main screen as a player would, against a test server whose accounts are made to fit
 * each case. Most tests enter the game with a chosen record, act by taps or through the scene, let
 * game time pass, and then compare texts, nodes and models with what the record should give.
 * Between them they cover the figures of the HUD, its requests and dots, the change of skies, the
 * lost boss, the arena and the passage from one account to the next. Time moves only when a test
 * advances it or waits, so a check made too early sees the state before a change.
 */
#include "engine/ui/Widgets.h"
#include "game/events/activity/ActivityModel.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/net/MessageIds.h"
#include "game/framework/utils/TimeFormat.h"
#include "game/player/BarrierModel.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/RoleModel.h"
#include "game/player/scene/BgManager.h"
#include "game/player/scene/MainInfoLayer.h"
#include "game/player/scene/MainScene.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/mail/MailModel.h"
#include "tests/journeys/Heard.h"
#include "tests/journeys/Readings.h"
#include "tests/support/Journey.h"
#include "tests/support/WireClient.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsSupersetOf;

constexpr Vec2 kField{360, 400};

class MainScreen : public Journey {
protected:
    // Gives up after 600 taps, 0.1 seconds apart, which is a minute of game time. The condition is
    // asked once more at the end, so it must bear repeated calls. A failure here leaves this
    // helper but not the test that called it.
    void tapUntil(const std::function<bool()>& done) {
        for (int taps = 0; taps < 600 && !done(); ++taps)
            player.tapAt(kField).advance(0.1);
        ASSERT_TRUE(done());
    }

    std::string periodPicture() { return player.node<ImageView>("IMG_day").getTexturePath(); }
    // The places, in the order of the day, of the skies that are drawn.
    static std::vector<int> skiesShown() {
        // Several skies can be visible while one gives way to the next, so the result may hold
        // more than one place. The tag of a sky is its place in the day, from 0.
        const auto& skies = BgManager::getInstance()->getBgLayer(enBG_TYPE::Back)->getChildren();
        std::vector<int> shown;
        for (const Node* sky : skies) {
            if (sky->isVisible()) shown.push_back(sky->getTag());
        }
        return shown;
    }
};

TEST_F(MainScreen, OfflineEarningsShowOnceAndATapClosesThem) {
    // 125 seconds are 2 minutes and 5 seconds, so the absence is 5:02:05 and the text expected
    // below drops the seconds.
    player.enterGame({.nickname = "夜航星", .stage = 10021, .vipLevel = 3, .away = 5 * kSecondsPerHour + 125});
    player.screenshot("offline");
    EXPECT_EQ(player.text("Label_PlayerName"), "夜航星");
    EXPECT_TRUE(player.sees("5小时2分"));
    EXPECT_EQ(player.text("Label_Gold_0"), player.text("Label_Coin")) << "The player had no gold before.";
    EXPECT_NE(player.text("Lab_TallTime"), "0");

    player.tapAt({360, 700}).waitUntilGone("Btn_Confirm");
    // The earnings have been taken, so the next login must not offer them a second time.
    player.restartGame();
    EXPECT_FALSE(player.has("Btn_Confirm"));
}

TEST_F(MainScreen, HudShowsTheRecordAndAClosedGateOpensNothing) {
    player.enterGame({.gold = 12345, .diamonds = 678});
    EXPECT_THAT(player.texts(), IsSupersetOf({"12.3K", "678", "第1关:", "上午", "1/3"}));
    player.screenshot("main", 2.5f);

    // The first stage is not yet passed, so the tap may give only the hint. That no item is
    // current shows that no screen opened behind it.
    player.tap("BTN_Card").waitForText("通关第1关后开放");
    EXPECT_EQ(MainInfoLayer::running()->getCurrentIndex(), MainInfoLayer::kNoItem);
}

TEST_F(MainScreen, DotsShowRepliesThatCameBeforeTheHud) {
    // The player leaves before the request is sent, so the application is waiting on the server at
    // the next login.
    player.enterGame({.stage = kQuietStage}).quit();
    WireClient other(server, server.createPlayer({.stage = kQuietStage}));
    ASSERT_TRUE(other.request(msg::FriendApply, {{"characterId", player.id()}, {"content", "你好"}}).ok());
    player.restartGame();
    // The replies must already be in the models here. Otherwise the HUD made below could learn of
    // them by a later message, and the test would prove nothing.
    ASSERT_TRUE(FriendModel::getInstance()->hasActived());

    // A second HUD, built after the replies came, can light its dots only from what the models
    // already hold.
    MainInfoLayer* lateHud = MainInfoLayer::create();
    MainScene::running()->addChild(lateHud);
    EXPECT_TRUE(lateHud->find("BTN_Social")->find("IMG_Dian")->isVisible());
    ASSERT_TRUE(ActivityModel::getInstance()->hasActived());
    EXPECT_TRUE(lateHud->find("Btn_Activity")->find("IMG_Dian")->isVisibleInTree());
}

// Mail and the calendar are asked for only while the game has not got them; the rest may have changed meanwhile.
TEST_F(MainScreen, TheHudAsksForWhatItShowsOnceItIsEntered) {
    const std::vector<int> firstRequests{msg::MailList, msg::TaskList, msg::SignInfo, msg::FirstChargeInfo,
                                         msg::AdInfo};
    const TestAccount account = server.createPlayer({.stage = kQuietStage});
    player.launch();
    // Starts to listen before the login, so that the first requests of the HUD are not missed.
    const auto heard = std::make_unique<Heard>();
    player.logIn(account).advance(1);
    EXPECT_EQ(heard->among(firstRequests), firstRequests);

    heard->ids.clear();
    // The reference keeps the HUD alive while it has no parent. Its depth is read before the
    // removal, to put it back in the same place.
    const RefPtr<Node> hud = MainInfoLayer::running();
    Node* scene = hud->getParent();
    const int z = hud->getLocalZOrder();
    hud->removeFromParent(false);
    // Adding it again makes the same HUD enter a second time, which is what sets off the requests.
    // Mail and the calendar must be missing from them now.
    scene->addChild(hud, z);
    player.advance(1);
    EXPECT_EQ(heard->among(firstRequests), (std::vector<int>{msg::TaskList, msg::FirstChargeInfo, msg::AdInfo}));
}

TEST_F(MainScreen, AStageWithoutWavesSaysSo) {
    // The message has to go away and leave the menus usable, even though there is nothing to
    // fight.
    player.enterGame({.stage = 19999}).waitForText("初始化关卡失败").tap("确定");
    player.tap("BTN_Role").waitFor("Slot_0");
}

TEST_F(MainScreen, FullTeamStandsClearOfTheHud) {
    player.enterGame({.skin = 5,
                      .gold = 8.88e20,
                      .diamonds = 128800,
                      .stage = 10642,
                      .crystalLevel = 1500,
                      .heroes = 12,
                      .heroLevel = 900});
    player.advance(3).tapAt(kField).screenshot("main_full_team", 0.2f);
    // A day has four stages, counted from 10001. Stage 10642 is 641 further on, and 641 / 4 is 160
    // with 1 left over: the 161st day, second period.
    EXPECT_THAT(player.texts(), IsSupersetOf({"第161关:", "白天"}));
}

TEST_F(MainScreen, TimeOfDayChangesBehindItsClouds) {
    player.enterGame({.wave = 3, .heroLevel = 40}).waitForText("白天", 20);
    // The text changes first. The picture must still be the old one until the clouds cover it, so
    // it is read before any more time passes.
    EXPECT_THAT(periodPicture(), EndsWith("img_guanqia_1.png"));
    player.screenshot("main_period_change", 0.45f).waitUntilGone("Ani_Brevik_shijianqiehuan");
    EXPECT_THAT(periodPicture(), EndsWith("img_guanqia_2.png"));
    player.advance(1);
    // Only the sky of the second period is left; the first one has had time to go.
    EXPECT_THAT(skiesShown(), ElementsAre(1));
}

TEST_F(MainScreen, LostBossRepeatsTheEveningUntilItIsCalledAndBeaten) {
    // Starts on the last wave before the boss with a hero too weak to beat it.
    player.enterGame({.stage = 10003, .wave = 3, .heroLevel = 4});
    player.waitFor("IMG_Progress_Boss", 60).screenshot("main_boss", 8).waitFor("BTN_Boss", 30);
    // Taken after the loss, so that a later rise shows that the evening is being fought again and
    // still pays.
    const double goldAfterLoss = server.amountOf(player.id(), item::kGold);
    player.screenshot("main_boss_button", 4);
    player.waitUntil([&] { return server.amountOf(player.id(), item::kGold) > goldAfterLoss; }, 60).advance(6);
    EXPECT_THAT(player.texts(), IsSupersetOf({"第1关:", "傍晚", "3/3"}));
    EXPECT_GT(player.node("BTN_Boss").getNumberOfRunningActions(), 0) << "It pulses.";
    EXPECT_THAT(skiesShown(), ElementsAre(2)) << "The night went with the boss.";

    // The button for the boss must outlast a restart. Ten levels for the first hero, together with
    // the taps below, make up the strength that was lacking.
    player.restartGame().tap("BTN_Role").tap("Slot_0/BTN_10x").tap("BTN_Close");
    player.tap("BTN_Boss").waitFor("IMG_Progress_Boss");
    // The text of the second day appears only when the boss of the first has been beaten.
    tapUntil([&] { return player.sees("第2关:"); });
    EXPECT_FALSE(player.has("BTN_Boss"));
}

TEST_F(MainScreen, AShakeBaresNoEdge) {
    player.enterGame();
    MainScene::shakeScreen();
    // Twelve frames are 0.2 seconds, and every one is checked because a gap might show in a single
    // frame. The sky answers for the top, the floor for the bottom and both for the sides.
    for (int frame = 0; frame < 12; ++frame) {
        player.advance(1.f / 60);
        const Rect sky = BgManager::getInstance()->getBgLayer(enBG_TYPE::Back)->getChildren().front()->getWorldBox();
        const Rect floor = BgManager::getInstance()->getBgLayer(enBG_TYPE::Floor)->getChildren().front()->getWorldBox();
        EXPECT_TRUE(sky.minX() <= 0 && sky.maxX() >= 720 && sky.maxY() >= 1280) << frame;
        EXPECT_TRUE(floor.minX() <= 0 && floor.maxX() >= 720 && floor.minY() <= 0) << frame;
    }
}

TEST_F(MainScreen, ArenaHidesAndHoldsTheHudWithItsScreens) {
    player.enterGame().tap("BTN_Role");
    // The reference is used again after the arena has opened, so the screen must be hidden and
    // kept, not destroyed.
    const Node& close = player.node("BTN_Close");
    MainScene::running()->enterPvp();
    EXPECT_FALSE(close.isVisibleInTree() || close.isActive());
    MainScene::running()->exitPvp();
    // The same screen must come back and answer to taps.
    player.tap("BTN_Close").waitUntilGone("Slot_0");
}

TEST_F(MainScreen, LogoutLeavesNothingForTheNextAccount) {
    player.enterGame({.skin = 3, .gold = 5000, .diamonds = 90, .stage = 10405, .crystalLevel = 30, .heroes = 3});
    // Copied now, because the player's account changes with the next login.
    const TestAccount first = player.account();
    // The scene goes with a shake under way.
    MainScene::running()->schedule("shake", [] { MainScene::shakeScreen(); });
    player.logOut();
    // Models that outlived the logout would show the first account's figures to the second.
    EXPECT_FALSE(MainModel::hasInstance() || RoleModel::hasInstance() || BarrierModel::hasInstance() ||
                 BgManager::hasInstance() || MailModel::hasInstance());

    player.logIn(server.createPlayer({.skin = 7}));
    EXPECT_THAT(player.texts(), IsSupersetOf({"0.00", "第1关:"}));
    EXPECT_THAT(player.node<Button>("BTN_Camera").getTexturePath(), EndsWith("/7.png"));
    EXPECT_EQ(RoleModel::getInstance()->getOpenOrvaneBaseList().size(), 1u);
    // Fetched after the new login, since the layers of the first account went with their manager.
    const Layer* floor = BgManager::getInstance()->getBgLayer(enBG_TYPE::Floor);
    MainScene::shakeScreen();
    // The floor has to move first and then come to rest. Looking only at the end would also pass
    // if a shake cut off by the logout kept new ones from starting.
    player.waitUntil([&] { return !floor->getPosition().isZero(); }, 0.1f).advance(0.3);
    EXPECT_TRUE(floor->getPosition().isZero());

    player.logOut().logIn(first);
    // Stage 10405 is 404 past the first, and 404 / 4 is 101 with nothing left over, so this is the
    // 102nd day.
    EXPECT_THAT(player.texts(), IsSupersetOf({"5.00K", "90", "第102关:"}));
    EXPECT_EQ(RoleModel::getInstance()->getOpenOrvaneBaseList().size(), 3u);
    EXPECT_EQ(crystalLevel(), 30);
}

} // namespace
} // namespace orvane::test
