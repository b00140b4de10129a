/*
 * Covers chat, notices, friends, messages and mail by feeding server JSON to their controllers and
 * models. Chat lines wait in an unread list per channel until they are moved to the shown list,
 * which has a limited length. For the other data the tests check which entries are kept, in which
 * order, and what the views make of them.
 */
#include "game/social/chat/LayerNotice.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/friend/LayerMessage.h"
#include "game/social/mail/MailModel.h"
#include "tests/game/player/PlayerStage.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using enum CHAT_CHANNEL_TYPE;

class SocialModels : public PlayerStage {
protected:
    static FriendModel& friends() { return *FriendModel::getInstance(); }
    // Builds one chat line and hands it to the controller as a received message, so the tests pass
    // through the same parsing as a real push.
    static void push(int fromId, int channel, const std::string& content) {
        const JsonObject line{{"fromid", fromId}, {"nickName", "旅人"}, {"chattype", channel}, {"content", content}};
        ChatController::getInstance()->onRecvMessage(msg::ChatLine, line.toText().c_str());
    }
};

TEST_F(SocialModels, PushesAreSortedIntoChannelsAndTheOldestLinesGo) {
    observe<ChatController>();
    push(0, 1, "from nobody");
    push(7, 1, "");
    push(7, 3, "on no channel");
    // Just one of the three odd pushes above raises an event.
    EXPECT_EQ(heard.size(), 1u);
    push(7, 2, "nearby");
    for (int line = 0; line < 103; ++line)
        push(7, 1, std::to_string(line));

    friends().upDateChatMessages(World);
    EXPECT_EQ(friends().getChatMessageNotReadCount(World), 102);
    friends().upDateChatAllMessages(World);
    EXPECT_EQ(friends().getChatMessageByType(World).size(), 101u);
    EXPECT_EQ(friends().getChatMessageByType(World).front().content, "2");
    EXPECT_EQ(friends().getChatMessageNotReadCount(Area), 1);
}

TEST_F(SocialModels, OnlyWorldLinesAreMeasuredAgainForThePanel) {
    std::string tooWideForTheTicker;
    for (int i = 0; i < 20; ++i)
        tooWideForTheTicker += "星";
    // Both channels measure an unread line at 70. Moving it to the shown list measures world lines
    // anew at 35, while area lines keep their height.
    for (const auto& [channel, height] : {std::pair(World, 35), {Area, 70}}) {
        push(7, static_cast<int>(channel), tooWideForTheTicker);
        EXPECT_EQ(friends().getChatMessageUnReadByType(channel)[0].disHeight, 70);
        friends().upDateChatMessages(channel);
        EXPECT_EQ(friends().getChatMessageByType(channel)[0].disHeight, height);
    }
    // Twenty characters of three bytes make 60, so the whole text now fits on the first line.
    EXPECT_EQ(friends().getChatMessageByType(World)[0].firstLineLength, 60);
    // A level without an icon of its own gets the same one as level 0.
    EXPECT_EQ(FriendModel::getChatVipIcon(17), FriendModel::getChatVipIcon(0));
}

TEST_F(SocialModels, TheNewestValidServerNoticeComesBeforeCongratulations) {
    LayerNotice* view = LayerNotice::create();
    scene->addChild(view);
    ChatController::getInstance()->processPlayerMessageData(
        R"({"result": 1, "data": {"repMinute": 1, "msgtype": 1, "msgstr": {"nickname": "旅人", "viplevel": 3}}})");
    EXPECT_EQ(view->getCurNotice()->content, "恭喜|0xf5fe00::旅人|成为尊贵的|0xf5fe00::VIP3!");

    // Notice 3 has no repeat interval, 4 has already ended and 5 has not begun. Of the valid 1 and
    // 2 the later one is shown, and it takes the place of the congratulation.
    ChatController::getInstance()->processNoticeMessageData(R"({"result": 1, "data": {"noticeList": [
        {"id": 1, "repMinute": 1, "endtime": 9000}, {"id": 2, "repMinute": 1, "endtime": 9000},
        {"id": 3, "repMinute": 0, "endtime": 9000}, {"id": 4, "repMinute": 1, "endtime": -1},
        {"id": 5, "repMinute": 1, "starttime": 8000, "endtime": 9000}]}})");
    EXPECT_EQ(view->getCurNotice()->id, 2);
}

TEST_F(SocialModels, FriendsAreOrderedByPresenceThenIntimacy) {
    friends().parseGetFriendsInfoData(json(R"({"friendIdList": [{"characterId": 1, "intimacy": 90},
        {"characterId": 2, "intimacy": 10, "isOnline": 1}, {"characterId": 3, "intimacy": 50, "isOnline": 1}]})"));
    const auto id = [](int value) { return testing::Field(&FRIEND_INFO::characterId, value); };
    // Friend 1 has the highest intimacy but is offline and comes last; the two online friends are
    // ordered by 50 before 10.
    EXPECT_THAT(friends().getFriendList(), ElementsAre(id(3), id(2), id(1)));
}

TEST_F(SocialModels, TheMessageBoxShowsOnlyKnownKinds) {
    friends().parseGetMessageList(
        json(R"({"sqlList": [{"msgType": 5, "content": "hello", "createTime": "2026-03-10 12"},
        {"msgType": 4, "itemList": ["1001:5", "1002:3"]}, {"msgType": 9}, {"msgType": 3}]})"));
    // Of several items in a message, the first is taken: "1001:5" splits into id 1001 and count 5.
    EXPECT_EQ(friends().getMessageList()[1].itemId, 1001);
    EXPECT_EQ(friends().getMessageList()[1].itemCount, 5);

    scene->addChild(LayerMessage::create());
    // Four messages came in; the one of kind 9 gets no row. The date below is shown without its
    // hour.
    EXPECT_EQ(scene->find<ListView>("ListView_FriendsList")->getItemCount(), 3);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"留言:hello", "2026-03-10"}));
}

TEST_F(SocialModels, MailListsAreCutToTheLimitAndPutInFront) {
    MailModel& mailbox = *MailModel::getInstance();
    // The limit of 2 cuts the arriving list, so mail 3 is dropped. The next list goes in front
    // without shortening the mailbox, which gives 4, 1, 2.
    mailbox.parseGetMailsData(json(R"({"mailCountMax": 2, "mailList": [{"id": 1, "stat": 2}, {"id": 2}, {"id": 3}]})"));
    mailbox.parseGetMailsData(json(R"({"mailList": [{"id": 4, "stat": 1}]})"));
    mailbox.parseDeleteMailData(json(R"({"mailId": 99})"));
    // An id of -1 removes mail 1, the one with stat 2, while the unknown id 99 above removes
    // nothing.
    mailbox.parseDeleteMailData(json(R"({"mailId": -1})"));
    const auto id = [](int value) { return testing::Field(&MAIL_INFO::id, value); };
    EXPECT_THAT(mailbox.getMails(), ElementsAre(id(4), id(2)));
}

} // namespace
} // namespace orvane::test
