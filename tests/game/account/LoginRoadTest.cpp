/*
 * Follows a guest from the login button to the server list and on to the choice of a name. Server
 * lists go straight into the controller as reply text, and the checks read the button, the lists
 * and the tips that the player would see. Each test first walks to the server list, and the two
 * about names then go on through the start button.
 */
#include "game/account/login/LoginController.h"
#include "game/account/login/LoginModel.h"
#include "game/framework/data/CLocalData.h"
#include "tests/support/Journey.h"

#include <set>

namespace orvane::test {
namespace {

class LoginRoad : public Journey {
protected:
    // Servers with these statuses, at indexes 2, 4, 6 and so on, arrive in reverse order.
    static void receiveServers(const std::vector<int>& statuses) {
        // Index and id differ so that a mix-up shows. Three statuses arrive as indexes 6, 4, 2
        // with ids 103, 102, 101.
        std::vector<JsonObject> servers;
        for (int number = static_cast<int>(statuses.size()); number > 0; --number)
            servers.push_back({{"index", 2 * number},
                               {"id", 100 + number},
                               {"name", "server"},
                               {"status", statuses[number - 1]},
                               {"ip", "localhost"}});
        const JsonObject reply{{"result", 1}, {"data", servers}};
        LoginController::getInstance()->onRecvMessage(msg::ServerList, reply.toText().c_str());
    }

    void reachServerList() { player.launch().tap("Btn_Login").tap("Sdk_Guest").waitFor("LayerBoard"); }
};

TEST_F(LoginRoad, PreselectsTheLastServerElseTheNewestInTheBestState) {
    reachServerList();
    const struct {
        std::vector<int> statuses;
        const char* lastPlayed;
        const char* shown;
    } cases[]{
        {{2, 1, 2, 0}, "", "良好 103区"}, {{0, 1, 1}, "", "爆满 103区"}, {{0, 7}, "", "维护 102区"},
        {{1, 2}, "101", "爆满 101区"},    {{2, 1}, "999", "良好 101区"},
    };
    // In the first case 101 and 103 share the best status, 2, and the newer one wins. A last
    // server of 101 beats the better 102, while 999 is not in the list and falls back to the best.
    for (const auto& [statuses, lastPlayed, shown] : cases) {
        CLocalData::getInstance()->setStringForKeyValue(localkey::lastServer(), lastPlayed);
        receiveServers(statuses);
        EXPECT_THAT(player.advance(0.1).text("BTN_Server"), testing::StartsWith(shown));
        // Five lists arrive in a row, yet the notice board must not pile up.
        EXPECT_EQ(player.count("LayerBoard"), 1);
    }
    player.tap("知道了").tap("BTN_Server");
    // Only the two servers of the last case are listed, so a new list replaces the old one.
    EXPECT_EQ(player.text("ListView_ServerList"), "4区 server 2区 server");

    // A later list without servers takes back the lists and the choice.
    receiveServers({});
    EXPECT_EQ(LoginModel::getInstance()->getDefaultServer(), nullptr);
    EXPECT_EQ(player.advance(0.1).text("ListView_ServerList"), "");
    EXPECT_EQ(player.text("ListView_RecentLogin"), "");
    // Starting without a chosen server brings up a notice, and the button returns to its prompt.
    player.tap("知道了").tap("BTN_Close").tap("Button_Start").waitForText("服务器尚未开启，请关注游戏公告");
    EXPECT_EQ(player.text("BTN_Server"), "点击换区");
}

TEST_F(LoginRoad, SuggestionsAreRefilledBeforeTheyRunOut) {
    reachServerList();
    player.tap("知道了").tap("Button_Start").waitFor("Btn_RandomName");
    std::set<std::string> offered;
    for (int offers = 0; offers < 25; ++offers)
        offered.insert(player.tap("Btn_RandomName").text("TextField_Name"));
    // More than 15 different names cannot come from one batch of ten, and the margin below 25
    // allows for repeats.
    EXPECT_GT(offered.size(), 15u) << "one batch holds ten";
}

// The refusal's tip stays through a touch that goes down on the name box and leaves before it is lifted.
TEST_F(LoginRoad, TheNicknameTipGoesWhenTheBoxIsTapped) {
    reachServerList();
    player.tap("知道了").tap("Button_Start").waitFor("Btn_RandomName");
    const int refused = 0;
    LoginModel::getInstance()->updateUI(enOBS_PARAM_TYPE_LOGIN::Nickname, &refused);
    ASSERT_TRUE(player.has("Label_Tips"));
    player.press("TextField_Name").moveTo({360, 1200}).lift();
    EXPECT_TRUE(player.has("Label_Tips"));
    // The press alone leaves the tip in place; it goes when the finger lifts on the box.
    player.press("TextField_Name");
    EXPECT_TRUE(player.has("Label_Tips"));
    player.lift();
    EXPECT_FALSE(player.has("Label_Tips"));
}

} // namespace
} // namespace orvane::test
