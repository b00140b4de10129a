// What goes wrong around the game: its server, its replies and its saves.
#include "engine/scene/TouchDispatcher.h"
#include "game/framework/data/ItemIds.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/RoleModel.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/journeys/Readings.h"
#include "tests/support/Eventually.h"

#include <filesystem>
#include <fstream>
#include <future>

namespace orvane::test {
namespace {

class Faults : public BattleJourney {
protected:
    double stored(int templateId) { return server.amountOf(player.id(), templateId); }

    // The server carries out what the tap asks and dies before its reply gets through.
    void tapAndLoseTheReply(std::string_view target, int changedItem) {
        const double before = stored(changedItem);
        const Vec2 place = player.press(target).node(target).getWorldBox().center();
        Director::getInstance()->getTouchDispatcher().lift(place);
        ASSERT_TRUE(eventually([&] { return stored(changedItem) != before; }));
        SocketCommunicator::getInstance()->stopSocket();
        server.restart();
    }

    // Any request brings a dropped connection back, and with it the requests that went unanswered.
    void reconnect() {
        SocketCommunicator::getInstance()->sendMessage(msg::DamageRefresh, "");
        player.advance(1).waitUntilGone("LayerWaiting");
    }

    void expectTheFightToGoOn() {
        const auto before = place();
        const auto hasMovedOn = [&] {
            if (fight().getAllValidMonster().size() == fight().getAllMonster().size()) weakenMonsters();
            return place() != before;
        };
        player.waitUntil(hasMovedOn, 30, "the next wave");
    }
};

TEST_F(Faults, AServerRestartInMidFightCostsNoWaveAndPaysItOnce) {
    const auto goldOfTheFirstWave = [this](bool restart) {
        player.enterGame();
        waitForMonsters();
        if (restart) server.restart();
        expectTheFightToGoOn();
        EXPECT_EQ(place(), std::pair(10001, 2));
        EXPECT_NEAR(gold(), stored(item::kGold), 1e-6);
        return stored(item::kGold);
    };
    const double undisturbed = goldOfTheFirstWave(false);
    EXPECT_GT(undisturbed, 0);
    EXPECT_EQ(goldOfTheFirstWave(true), undisturbed);
}

TEST_F(Faults, AWaveWonWhileTheServerIsDownIsPaidWhenItIsBack) {
    player.enterGame();
    waitForMonsters();
    server.stop();
    weakenMonsters();
    player.advance(30);
    EXPECT_FALSE(player.has("LayerWaiting"));

    server.start();
    player.tap("Btn_Activity").advance(1).tap("Btn_Close");
    EXPECT_GT(stored(item::kGold), 0);
    player.waitUntil([] { return place().second == 2; });
    expectTheFightToGoOn();
}

TEST_F(Faults, ARewardWhoseReplyIsLostIsPaidOnce) {
    player.enterGame({.stage = kToughStage}).tap("Button_Sign");
    tapAndLoseTheReply("icon0", item::kDiamond);
    const double reward = stored(item::kDiamond);
    reconnect();
    EXPECT_FALSE(player.sees("已经领过奖励")) << "the resent claim is answered as the first was";
    EXPECT_EQ(stored(item::kDiamond), reward);
    EXPECT_EQ(MainModel::getInstance()->getDiamond(), reward);
    player.restartGame();
    EXPECT_EQ(MainModel::getInstance()->getDiamond(), reward);
}

// The purchase is made again and again, so only its serial tells the resent request from a new one.
TEST_F(Faults, APurchaseWhoseReplyIsLostIsChargedAndDeliveredOnce) {
    constexpr int kPurse = 300, kPrice = 30, kStones = 30;
    const std::string sale = "ListView/每日特惠/Btn_Icon";
    player.enterGame({.diamonds = kPurse, .stage = kToughStage}).tap("Btn_Activity").tap(sale);
    tapAndLoseTheReply("剩余数量:5/Btn_Get", item::kDiamond);
    reconnect();

    EXPECT_EQ(stored(item::kDiamond), kPurse - kPrice);
    EXPECT_EQ(stored(item::kShiningStone), kStones);
    EXPECT_EQ(MainModel::getInstance()->getDiamond(), kPurse - kPrice);
    EXPECT_EQ(MainModel::getInstance()->getShiningStone(), kStones);
    player.waitForText("剩余数量:4");
}

TEST_F(Faults, ASilentServerGivesTheScreenBackAndIsHeardAgainLater) {
    player.enterGame({.gold = 1e4, .stage = kToughStage}).tap("BTN_Role").setWaitsForReplies(false);
    {
        std::promise<void> stalled, wake;
        const auto stall = std::async(std::launch::async, [&] {
            server.withWorld([&](server::World&) {
                stalled.set_value();
                wake.get_future().wait();
            });
        });
        stalled.get_future().wait();
        EXPECT_NO_THROW({
            EXPECT_TRUE(player.tap("Slot_0/BTN_LevelUp").advance(17).has("LayerWaiting"));
            EXPECT_FALSE(player.advance(2).has("LayerWaiting"));
            EXPECT_EQ(crystalLevel(), 1);
        });
        wake.set_value();
    }
    player.setWaitsForReplies(true).advance(1);
    reconnect();
    const int level = crystalLevel();
    EXPECT_GT(level, 1);
    player.restartGame();
    EXPECT_EQ(crystalLevel(), level) << "as the server has it";
}

TEST_F(Faults, RepliesThatAreCutOrNoJsonOrOfTheWrongTypesAreDropped) {
    constexpr int kLargestId = 99003;
    constexpr const char* kBodies[] = {
        R"({"result": 1, "data": {"changeInfo": {"diamond": {"val)",
        "<html>502 Bad Gateway</html>",
        R"({"result": 1, "data": [[], 7, "x"]})",
        R"({"result": 1, "data": {"changeInfo": "x", "pedestalType": {}, "mailList": 3, "ret_info": [1], "U": "u"}})",
    };
    player.enterGame({.gold = 1e4, .diamonds = 77});
    waitForMonsters();
    for (const char* body : kBodies)
        for (int id = msg::RoleLogin; id <= kLargestId; ++id)
            SocketCommunicator::getInstance()->recvMessage(id, body);
    player.advance(5);

    EXPECT_EQ(MainModel::getInstance()->getDiamond(), 77);
    player.tap("BTN_Role").tap("Slot_0/BTN_LevelUp").tap("BTN_Close");
    EXPECT_EQ(crystalLevel(), 2);
    expectTheFightToGoOn();
}

TEST_F(Faults, DamagedSavesCostOnlyWhatTheDeviceRemembered) {
    using Damage = std::function<void(std::string&)>;
    player.enterGame({.diamonds = 77, .crystalLevel = 30, .heroes = 3});
    for (const Damage& damage : {Damage([](std::string& bytes) { bytes.resize(bytes.size() / 2); }),
                                 Damage([](std::string& bytes) { std::ranges::reverse(bytes); }),
                                 Damage([](std::string& bytes) { bytes.clear(); })}) {
        player.quit();
        int damaged = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(player.dataDirectory())) {
            if (!file.is_regular_file()) continue;
            std::ifstream in(file.path(), std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), {}};
            damage(bytes);
            std::ofstream(file.path(), std::ios::binary) << bytes;
            ++damaged;
        }
        ASSERT_GT(damaged, 0);

        player.launch().logIn(player.account()).waitFor("Hero_3");
        EXPECT_EQ(MainModel::getInstance()->getDiamond(), 77);
        expectTheFightToGoOn();
    }
}

} // namespace
} // namespace orvane::test
