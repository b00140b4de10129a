/*
 * Drives the chat and friend screens through a real game client, `player`, while a second account,
 * `other`, speaks to the same server over the wire. What one side sends is checked on the other: a
 * line typed on screen must reach `other`, and a message from `other` must change the client's
 * model and then its nodes. Server state is edited directly only to skip a step that another test
 * plays out, such as becoming friends. Most tests start with `enter()`, because the default
 * account is still held out of the chat.
 */
#include "engine/ui/Widgets.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/friend/LayerApplyFriend.h"
#include "server/rules/shared/Friends.h"
#include "tests/support/Journey.h"
#include "tests/support/WireClient.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

constexpr int kPastAllGates = 10601;
constexpr const char* kList = "IMG_BaseChat/ListView_Chat";

// Repeats whole UTF-8 strings, so a multi-byte character is never split; zero times gives an empty
// string.
std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

class Social : public Journey {
protected:
    void enter() { player.enterGame({.nickname = "星辰旅人", .stage = kPastAllGates}); }
    void hear(const std::string& text, int channel = 1) { hearFrom(other, text, channel); }
    // Returns once the client has stored the line, not merely once the server has answered, so a
    // test can look at the screen next. The count is taken before the request, or a line that
    // arrived during it would be missed and the wait would run out.
    void hearFrom(WireClient& speaker, const std::string& text, int channel = 1) {
        const int before = linesStored();
        speaker.request(msg::ChatSend, {{"msg", text}, {"area", "shenzhen"}, {"msgtype", channel}, {"friendId", 0}});
        player.waitUntil([&] { return linesStored() > before; }, 0, "the line");
    }
    // Adds the read and unread lists of both channels, so a line counts whichever list it lands in
    // and moving it between them leaves the sum unchanged.
    static int linesStored() {
        std::size_t lines = 0;
        for (const auto channel : {CHAT_CHANNEL_TYPE::World, CHAT_CHANNEL_TYPE::Area})
            lines += FriendModel::getInstance()->getChatMessageByType(channel).size() +
                     FriendModel::getInstance()->getChatMessageUnReadByType(channel).size();
        return static_cast<int>(lines);
    }
    Color colorOf(std::string_view text) { return player.node<Text>(text).getVirtualRenderer()->getColor(); }
    // Makes both sides friends inside one `withPlayer` call, with a second `server::Player` built
    // over the same world. No application or answer passes over the wire.
    void befriend(int id) {
        server.withPlayer(player.id(), [id](server::Player& one) {
            server::Player other(one.world(), id);
            makeFriends(one, other);
        });
    }

    // Built anew for each test along with the fixture. Its nickname plus a colon is the sender
    // label that the tests look for in chat.
    WireClient other{server,
                     server.createPlayer(
                         {.nickname = "月影骑士", .skin = 8, .stage = kPastAllGates, .heroLevel = 300, .vipLevel = 3})};
};

TEST_F(Social, ChatWaitsBehindItsGate) {
    player.enterGame().tap("BTN_OpenChat").waitForText("后开放");
    EXPECT_FALSE(player.has("IMG_BaseChat"));
}

TEST_F(Social, AFloodOfLinesIsHeldBackWithAToast) {
    enter();
    player.tap("BTN_OpenChat");
    // Waiting for each line to appear proves that three in a row are accepted, so the toast can
    // only come from the fourth.
    for (const char* line : {"一", "二", "三"})
        player.type("TextField_Input", line).tap("BTN_Send").waitForText(line);
    player.type("TextField_Input", "四").tap("BTN_Send").waitForText("发言太快了，请稍后再说");
    EXPECT_FALSE(player.has("四"));
}

TEST_F(Social, TheTickerShowsEveryLineAndThenClears) {
    enter();
    // At each second of the ticker's idle rhythm.
    for (const char* line : {"有人吗？", "这一关的首领好难打，有没有大佬教教我应该先升级哪个星座啊"}) {
        hear(line);
        player.advance(0.6).screenshot("chat_ticker", 0);
        EXPECT_EQ(colorOf("月影骑士:"), Color(0, 255, 0));
        // The sender is still visible 8.6 seconds after the line and gone at 13, by the same clock
        // for the short line and the long one.
        player.advance(8);
        EXPECT_TRUE(player.sees("月影骑士:"));
        player.advance(4.4);
        EXPECT_FALSE(player.sees("月影骑士:"));
    }
    player.tap("BTN_OpenChat").waitForText("有人吗？").tapAt({360, 900});
    EXPECT_FALSE(player.has("IMG_BaseChat"));

    // The model is a singleton that outlives a login, so a second account in the same process
    // would see the first one's lines if they were not cleared.
    player.logOut().logIn(server.createPlayer({.stage = kPastAllGates})).tap("BTN_OpenChat").advance(1);
    EXPECT_THAT(player.texts(kList), testing::IsEmpty());
}

TEST_F(Social, TypedLinesAreCheckedKeptAndSent) {
    enter();
    player.tap("BTN_OpenChat").tap("BTN_Send").waitForText("请输入内容！");
    // Four UTF-8 bytes to an emoji make 92 for 23 of them. Below, 21 characters of three bytes
    // take 63 and leave 27, which agrees with a limit of 90 bytes.
    player.type("TextField_Input", repeated("😀", 23)).tap("BTN_Send").waitForText("输入的内容太长！").advance(2);
    player.type("TextField_Input", repeated("星", 21));
    EXPECT_EQ(player.text("Label_TextLimited"), "27");
    player.screenshot("chat_typing");

    player.type("TextField_Input", "大家好");
    // Arrives while a draft stands in the field; the draft must survive it, as the last check
    // expects the whole text to be sent.
    hear("你好呀");
    player.tap("BTN_Send").waitFor("星辰旅人:");
    // Blue marks the player's own lines; strangers are green and friends pink in the other tests.
    EXPECT_EQ(colorOf("星辰旅人:"), Color(0, 0, 255));
    EXPECT_EQ(player.node<TextField>("TextField_Input").getText(), "");
    EXPECT_EQ(other.received(msg::ChatLine).back().body["content"], "大家好");
}

TEST_F(Social, TheAreaTabHasItsOwnLines) {
    enter();
    hear("世界你好");
    player.tap("BTN_OpenChat").tap("BTN_AreaChannel").waitForText("Not Open Now!").screenshot("chat_area");
    hear("邻居你好", 2);
    EXPECT_THAT(player.texts(kList), ElementsAre("月影骑士:", "邻居你好"));
    // Ends on the world tab after switching back and forth, so a list that was appended to instead
    // of rebuilt would show doubled or foreign lines.
    player.tap("BTN_WorldChannel").tap("BTN_AreaChannel").tap("BTN_WorldChannel");
    EXPECT_THAT(player.texts(kList), ElementsAre("月影骑士:", "世界你好"));
}

TEST_F(Social, AReaderKeepsTheirPlaceWhileNewLinesAreCounted) {
    enter();
    player.tap("BTN_OpenChat");
    std::deque<WireClient> crowd; // the server holds each speaker to a few lines at a time
    for (int speaker = 0; speaker < 9; ++speaker)
        crowd.emplace_back(server, server.createPlayer({.stage = kPastAllGates}));
    for (int line = 1; line <= 25; ++line) {
        // Nine speakers share 25 lines by remainder, so none says more than three, the number the
        // flood test shows to be accepted. Every fourth line is made longer by six repeats, which
        // mixes long and short rows in the list.
        hearFrom(crowd[line % crowd.size()],
                 "第" + std::to_string(line) + "句" + repeated("，话很长", line % 4 == 0 ? 6 : 0));
        player.advance(0.05);
    }
    player.advance(1);
    EXPECT_TRUE(player.sees("第25句")) << "a burst of lines is followed to its end";

    // Leaves the end of the list, after which new lines are counted in a label instead of being
    // followed.
    player.drag(kList, {0, -200});
    hear("新的一句");
    hear("又一句");
    EXPECT_EQ(player.text("Label_num"), "2");
    player.tap("第17句").screenshot("chat_held");
    const Rect line = player.node("第17句").getWorldBox();
    // The box for a stranger must open beside the tapped line, 90 units from its centre with a
    // tolerance of 10, wherever the list has been dragged.
    EXPECT_NEAR(player.node("IMG_BaseTipsStranger").getWorldBox().center().y, line.center().y + 90, 10);

    player.tap("IMG_BaseTips").waitForText("又一句");
    EXPECT_FALSE(player.has("IMG_BaseTips"));
}

TEST_F(Social, AStrangerInTheChatBecomesAFriend) {
    enter();
    hear("一起冒险吧");
    // Tapping one's own line must offer no friend button.
    player.tap("BTN_OpenChat").type("TextField_Input", "好呀").tap("BTN_Send").tap("好呀");
    EXPECT_FALSE(player.has("BTN_MakeFriend"));
    player.tap("一起冒险吧").tap("BTN_MakeFriend").tap("LayerApplyFriend/BTN_Send").waitForText("请输入内容！");
    player.advance(2).type("TextField_InputName", "带带我").screenshot("friend_apply");
    player.tap("LayerApplyFriend/BTN_Send").waitForText("申请成功").waitUntilGone("LayerApplyFriend");
    EXPECT_EQ(other.await(msg::FriendMessageArrived)["fromId"], player.id());

    // Accepts from the other side, naming the applicant by id; the friend must then show in the
    // list without a new login.
    other.request(msg::FriendAnswer, {{"flag", 1}, {"characterId", player.id()}});
    player.tap("BTN_Social").waitFor("LayerSocial/月影骑士").tap("BTN_Clouse").advance(2);
    hear("我们是好友啦");
    player.tap("我们是好友啦").screenshot("chat_open");
    EXPECT_EQ(colorOf("月影骑士:"), Color(255, 192, 203));
    EXPECT_TRUE(player.has("Image_BaseTipsFriend"));
}

TEST_F(Social, ApplicationsAreAnsweredInTheMessageBox) {
    enter();
    WireClient third(server, server.createPlayer({.nickname = "WWWWWWWWWWWW"}));
    third.request(msg::FriendApply, {{"content", "十个字的留言十个字啊"}, {"characterId", player.id()}});
    // The message has a colon of its own, and the box must show it whole after its label.
    other.request(msg::FriendApply, {{"content", "暗号:星星"}, {"characterId", player.id()}});
    player.waitFor("BTN_Social/IMG_Dian").tap("BTN_Social").waitFor("IMG_New").screenshot("friends_empty");
    player.tap("BTN_Message").waitForText("留言:暗号:星星").screenshot("friend_messages");

    // One refusal and one acceptance, so the count of 1/30 below proves that only the accepted
    // applicant was added.
    player.tap("WWWWWWWWWWWW/BTN_No").tap("月影骑士/BTN_Yes").waitUntilGone("BTN_Yes").screenshot("friend_no_messages");
    player.tap("LayerMessage/BTN_Clouse");
    EXPECT_EQ(player.text("LayerSocial/Label_8"), "1/30");
    EXPECT_TRUE(player.has("月影骑士/Label_OnLine"));
    EXPECT_FALSE(player.has("IMG_New") || player.has("BTN_Social/IMG_Dian"));
}

TEST_F(Social, PlayersAreFoundByPartOfTheirName) {
    enter();
    server.createPlayer({.nickname = "月影猎手", .skin = 12});
    player.tap("BTN_Social").tap("BTN_AddFriends").screenshot("friend_search");
    player.type("TextField_InputName", "太阳").tap("BTN_Find").waitFor("Label_NotFound").screenshot("friend_not_found");
    // Matches `other` and the hunter created above, hence two rows.
    player.type("TextField_InputName", "月影").tap("BTN_Find").screenshot("friend_results");
    EXPECT_EQ(player.count("BTN_MackFriend"), 2);

    const auto applyToHunter = [&] {
        player.tap("月影猎手/BTN_MackFriend").type("LayerApplyFriend/TextField_InputName", "你好").tap("BTN_Send");
    };
    // A second dialog, which is told after the first has closed itself.
    runningScene()->addChild(LayerApplyFriend::create(other.userId, "月影骑士"), -1);
    applyToHunter();
    EXPECT_FALSE(player.has("LayerApplyFriend"));
    // Applying again to the same player is refused, and the dialog stays open until it is closed
    // by hand.
    applyToHunter();
    player.waitForText("已经申请过了").tap("LayerApplyFriend/BTN_Close");

    player.tap("LayerAddFriend/BTN_Close").tap("BTN_AddFriends");
    EXPECT_EQ(player.count("BTN_MackFriend"), 0);
    EXPECT_EQ(player.node<TextField>("TextField_InputName").getText(), "");
}

TEST_F(Social, TickedFriendsAreDeletedAfterAQuestion) {
    enter();
    // Levels follow from the skin: 3 gives 120 and 10 gives 400. Neither friend ever connects, so
    // `other`, befriended last, is the only one online and must be listed first.
    for (const auto& [nickname, skin] : {std::pair("银河歌者", 3), {"WWWWWWWWWWWW", 10}})
        befriend(server.createPlayer({.nickname = nickname, .skin = skin, .heroLevel = 40 * skin}).id);
    befriend(other.userId);
    // Delete is pressed with nothing ticked, which must not raise the question.
    player.tap("BTN_Social").screenshot("friends").tap("BTN_Management").tap("BTN_Delete");
    EXPECT_EQ(player.text("Label_PlayerName#0"), "月影骑士") << "who is online comes first";
    EXPECT_FALSE(player.has("CustomPop"));

    player.tap("月影骑士/CheckBox_Select").tap("银河歌者/CheckBox_Select").screenshot("friends_manage");
    player.tap("BTN_Delete").tap("Btn_Cancel");
    EXPECT_EQ(player.text("LayerSocial/Label_8"), "3/30");
    player.tap("BTN_Delete").tap("Btn_OK");
    // Two of three were ticked, so one is left, and its checkbox shows that the list is still
    // being managed.
    EXPECT_EQ(player.text("LayerSocial/Label_8"), "1/30");
    EXPECT_EQ(player.count("CheckBox_Select"), 1);
    // Deleting removes the friendship from both sides, so the other player's list is empty too.
    EXPECT_EQ(other.request(msg::FriendList)["friendIdList"].size(), 0u);

    player.tap("BTN_Exit");
    EXPECT_TRUE(player.has("BTN_Access") && player.has("BTN_Message"));
}

} // namespace
} // namespace orvane::test
