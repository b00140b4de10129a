/*
 * Plays the client against a live test server through loading, tips, a reward claim, reconnection
 * and a second login. Each test starts from a stored account, drives the screen through the player
 * object by node names, and then reads labels, model singletons or the connection. The loading
 * tests switch off the driver's waiting for replies so that they can look at states that last a
 * few frames, and they switch it on again before they go on. The tests of a lost server change the
 * server between two taps and count crystal levels to see how many requests took effect.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/TouchDispatcher.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/net/SocketCommunicator.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/player/heroes/CrystalRoleBase.h"
#include "game/player/heroes/RoleModel.h"
#include "tests/journeys/Readings.h"
#include "tests/support/Eventually.h"
#include "tests/support/Journey.h"

namespace orvane::test {
namespace {

using testing::StartsWith;

class Framework : public Journey {
protected:
    static bool isConnected() { return SocketCommunicator::getInstance()->isConnected(); }

    // Runs frames that take no game time, where the driver would wait for the loading to end.
    static bool spinUntil(const std::function<bool()>& condition) {
        // The comma runs one frame, drops its result and then yields the condition, so the
        // condition is judged after each frame and not before the first.
        return eventually([&] { return Director::getInstance()->step(0), condition(); });
    }

    // Leaves the driver not waiting for replies, so the caller has to call
    // setWaitsForReplies(true) before steps that depend on the server's answers.
    void logInUpToLoading(const TestAccount& account) {
        player.launch().signIn(account).setWaitsForReplies(false).tap("Button_Start");
        ASSERT_TRUE(spinUntil([&] { return player.has("SceneLoading"); }));
    }

    // Returns once the client itself has noticed the loss, so that the next tap meets a closed
    // connection and not one that still looks open.
    void loseTheServer() {
        server.stop();
        player.waitUntil([] { return !isConnected(); });
    }
};

TEST_F(Framework, LoadingLeadsFromTheServerListToTheMainScene) {
    logInUpToLoading(server.createPlayer({.gold = 1234567}));
    // The counted pointer keeps the bar alive after its scene is replaced, which lets the final
    // percentage be read from the main scene.
    const RefPtr<LoadingBar> bar = &player.node<LoadingBar>("SceneLoading/ProgressBar_1");
    EXPECT_THAT(player.text("Label_Tips"), StartsWith("Tips: "));
    EXPECT_TRUE(isConnected());
    ASSERT_TRUE(spinUntil([&] { return bar->getPercent() > 0; }));
    player.screenshot("loading", 0).setWaitsForReplies(true).waitFor("MainScene");
    EXPECT_EQ(bar->getPercent(), 100);
    // 1234567 is shown in millions with two decimals, hence 1.23M.
    EXPECT_EQ(player.text("Label_Coin"), "1.23M");

    player.advance(10);
    EXPECT_NEAR(LocalTimer::getInstance()->getCurServerTime(), server.now(), 2);
}

TEST_F(Framework, QuittingInTheMiddleOfLoadingIsClean) {
    const TestAccount account = server.createPlayer();
    logInUpToLoading(account);
    Director::getInstance()->step(0); // starts the worker
    // The same account must get in again although the game was quit while its tables were loading.
    player.quit().setWaitsForReplies(true).launch().logIn(account);
}

TEST_F(Framework, GateExplainsItselfAndASkillExplainsItself) {
    player.enterGame().tap("BTN_Card").waitForText("通关第1关后开放").screenshot("toast").advance(2);
    EXPECT_FALSE(player.has("CustomTips"));

    player.tap("BTN_Role").advance(0.5).tap("Slot_0/BTN_Skill_7").waitFor("UISkillTips").screenshot("skill-tip");
    EXPECT_EQ(player.text("Label_SkillName"), "毁灭之光");
    player.tapAt({360, 1200}).waitUntilGone("UISkillTips");
}

TEST_F(Framework, ClaimShowsTheOverlayAndThenTheRewardForThreeSeconds) {
    player.enterGame().tap("BTN_Camera").tap("BTN_Exchange").type("TextField_Input", "ORVANE").press("BTN_Confirm");
    // Lifted by hand, as the reply can arrive within the very next frame.
    Director::getInstance()->getTouchDispatcher().lift(player.node("BTN_Confirm").getWorldBox().center());
    EXPECT_TRUE(player.has("LayerWaiting"));

    player.waitFor("LayerGetElement");
    EXPECT_FALSE(player.has("LayerWaiting"));
    // The matcher wants exactly eight texts equal to this name, so one more or one fewer fails.
    EXPECT_THAT(player.texts("LayerGetElement"), testing::Contains("闪耀石").Times(8));
    player.screenshot("reward", 2.5f);
    EXPECT_TRUE(player.has("LayerGetElement"));
    // 2.5 and 0.7 seconds make 3.2, just past the three seconds that the reward stays.
    player.advance(0.7);
    EXPECT_FALSE(player.has("LayerGetElement"));
}

TEST_F(Framework, LevelUpAfterAServerRestartHappensExactlyOnce) {
    player.enterGame({.gold = 1e4}).tap("BTN_Role").advance(0.5);
    loseTheServer();
    server.start();

    // The wait ends at the first level gained; the two seconds after it give a request sent twice
    // the time to show up as level 3.
    player.tap("Slot_0/BTN_LevelUp").waitUntil([] { return crystalLevel() > 1; }).advance(2);
    EXPECT_EQ(crystalLevel(), 2);
    EXPECT_FALSE(player.has("LayerWaiting"));
    player.restartGame();
    EXPECT_EQ(crystalLevel(), 2) << "as the server has it";
}

TEST_F(Framework, RequestToADeadServerFreesTheScreenAndArrivesLater) {
    player.enterGame({.gold = 1e4}).tap("BTN_Role").advance(0.5);
    loseTheServer();
    // The server is still down here, so the overlay has to go without any reply.
    player.tap("Slot_0/BTN_LevelUp").waitUntilGone("LayerWaiting");
    EXPECT_EQ(crystalLevel(), 1);

    server.start();
    // Had the request from the first tap been kept and sent as well, the level would end at 3.
    player.tap("Slot_0/BTN_LevelUp").waitUntil([] { return crystalLevel() > 1; }).advance(2);
    EXPECT_EQ(crystalLevel(), 2) << "the second request replaced the first";
}

TEST_F(Framework, LoggingInAgainReloadsTheTablesAndKeepsTheMusicOff) {
    player.enterGame({.gold = 5000});
    EXPECT_NE(Audio::currentMusic(), "");
    // A weak pointer does not keep the old table alive, so its expiry after the logout proves that
    // nobody holds the table any more.
    const std::weak_ptr<DataTable> firstUnits = DataManager::getInstance()->getDataInfoFunc().at(DATA_UNIT);

    player.tap("BTN_Camera").tap("BTN_MusicOn/Off").tap("BTN_Logout").waitFor("Btn_Login").advance(0.1);
    EXPECT_TRUE(firstUnits.expired());

    player.logIn(player.account());
    EXPECT_EQ(player.text("Label_Coin"), "5.00K");
    EXPECT_EQ(Audio::currentMusic(), "");
}

} // namespace
} // namespace orvane::test
