/*
 * Plays mail, chat and friendship through connected clients, with small helpers that build the
 * requests. Mails and ready-made friendships are put straight into the server, while their effects
 * are read from replies and from messages pushed to the clients. Several tests rest on counts that
 * include what a new player starts with, and the chat limit is tested by advancing the server's
 * time.
 */
#include "server/rules/shared/Friends.h"
#include "server/rules/shared/Mailbox.h"
#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

class SocialRules : public ServerFixture {
protected:
    // A new player already holds this mail, so the first one a test posts gets id 2.
    static constexpr int kWelcomeMail = 1;
    static constexpr int kChatOpen = 10009; // past SYSTEM 20004

    static WireReply chat(WireClient& speaker, const std::string& text, int channel = 1) {
        return speaker.request(msg::ChatSend, {{"msg", text}, {"area", "shenzhen"}, {"msgtype", channel}});
    }

    void post(const WireClient& to, const server::Items& items = {}, int times = 1) {
        server.withPlayer(to.userId, [&](server::Player& player) {
            for (int i = 0; i < times; ++i)
                sendMail(player, {"系统", "标题", "正文", items});
        });
    }
    // A mailId of -1 addresses all mails at once, for collecting and for deleting.
    static WireReply mail(WireClient& client, int messageId, int mailId) {
        return client.request(messageId, {{"mailId", mailId}});
    }
    static WireReply ask(WireClient& from, int toId) {
        return from.request(msg::FriendApply, {{"content", "你好"}, {"characterId", toId}});
    }
    // Flag 1 accepts the application and 0 declines it.
    static WireReply answer(WireClient& client, int flag, const WireClient& applicant) {
        return client.request(msg::FriendAnswer, {{"flag", flag}, {"characterId", applicant.userId}});
    }
    static unsigned friendCount(WireClient& client) { return client.request(msg::FriendList)["friendIdList"].size(); }
};

TEST_F(SocialRules, EachMailIsToldOncePerLogin) {
    WireClient& client = enter();
    post(client);
    // The welcome mail and the posted one. Listing them counts as telling, so no push may follow
    // for either.
    EXPECT_EQ(client.request(msg::MailList)["mailList"].size(), 2u);
    EXPECT_TRUE(client.received(msg::MailArrived).empty());

    post(client);
    const Json::Value pushed = client.await(msg::MailArrived)["mailList"];
    // Only the mail posted since the list is pushed, not the whole box.
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0]["id"], 3);

    WireClient& later = enterAgain();
    post(later);
    // A new login is told everything again: the list runs from the welcome mail to the latest, so
    // index 3 holds id 4.
    EXPECT_EQ(later.request(msg::MailList)["mailList"][3]["id"], 4);
    EXPECT_TRUE(later.received(msg::MailArrived).empty());
}

TEST_F(SocialRules, AttachmentsAreGrantedOnceAndNeverThrownAway) {
    WireClient& client = enter();
    EXPECT_TRUE(mail(client, msg::MailDelete, kWelcomeMail).refused());
    EXPECT_TRUE(mail(client, msg::MailCollect, 99).refused());
    // With the welcome mail this makes 56 mails that carry items. Of the three empty ones posted
    // next, just one fits under the limit of 57.
    post(client, {{item::kDiamond, 1}}, 55);
    post(client, {}, 3);
    const WireReply full = client.request(msg::MailList);
    EXPECT_EQ(full["mailList"].size(), 57u) << "only mails without attachments make room";
    EXPECT_EQ(full["mailCountMax"], 57);

    const WireReply first = mail(client, msg::MailCollect, -1);
    mail(client, msg::MailRead, kWelcomeMail);
    // Collecting again reports the same items but grants nothing: the total stays at 55 from the
    // posted mails plus 100 from the welcome mail.
    EXPECT_EQ(mail(client, msg::MailCollect, -1)["showItem"], first["showItem"]);
    EXPECT_EQ(amount(client, item::kDiamond), 155);
    // Deletion, refused at the start of the test, works once the attachments have been collected.
    mail(client, msg::MailDelete, -1);
    EXPECT_EQ(client.request(msg::MailList)["mailList"].size(), 0u);
}

TEST_F(SocialRules, ALongListOfItemsComesInSeveralMails) {
    WireClient& client = enter();
    post(client, {{item::kGold, 1}, {item::kDiamond, 1}, {item::kShiningStone, 1}, {30101, 1}, {30102, 1}});
    const Json::Value mails = client.request(msg::MailList)["mailList"];
    // Index 0 is the welcome mail. A mail holds four items at most, so five are split into four
    // and one.
    EXPECT_EQ(mails[1]["itemList"].size(), 4u);
    EXPECT_EQ(mails[2]["itemList"].size(), 1u);
}

TEST_F(SocialRules, OnlySoundChatLinesReachEveryone) {
    WireClient& listener = enter();
    WireClient& speaker = enter({.stage = kChatOpen, .vipLevel = 2});
    const auto say = [&](const std::string& text, int channel = 1) { return chat(speaker, text, channel); };
    // An empty line, one byte over the limit of 90, and a line break inside the text.
    for (const std::string& bad : {std::string(), std::string(91, 'a'), std::string("a\nb")})
        EXPECT_TRUE(say(bad).refused());
    EXPECT_TRUE(say("你好", 3).refused());

    say(std::string(90, 'a'));
    const Json::Value line = listener.await(msg::ChatLine).body;
    EXPECT_EQ(line["fromid"], speaker.userId);
    EXPECT_EQ(line["vipLevel"], 2);
    // The speaker hears the line as well, in the same form as everyone else.
    EXPECT_EQ(speaker.await(msg::ChatLine).body, line);
}

TEST_F(SocialRules, ChatOpensWithItsStageAndHoldsEachSpeakerToThreeLinesInThreeSeconds) {
    WireClient& listener = enter();
    // The listener has not reached the stage for speaking, yet still hears the others below.
    EXPECT_EQ(chat(listener, "你好").message(), "通关第2关后开放") << "the game's own words for its gate";
    WireClient& speaker = enter({.stage = kChatOpen});
    WireClient& another = enter({.stage = kChatOpen});
    for (const char* line : {"一", "二", "三"})
        EXPECT_TRUE(chat(speaker, line).ok());
    // Tries at 0 and 2 seconds after the three lines are refused. One more second makes three and
    // frees the speaker, so refused tries do not prolong the wait.
    for (const int seconds : {0, 2}) {
        server.advanceTime(seconds);
        EXPECT_EQ(chat(speaker, "四").message(), "发言太快了，请稍后再说");
    }
    EXPECT_TRUE(chat(another, "我还能说").ok());
    server.advanceTime(1);
    EXPECT_TRUE(chat(speaker, "四").ok());

    std::vector<std::string> heard;
    for (const WireReply& line : listener.received(msg::ChatLine))
        heard.push_back(line.body["content"].asString());
    // The refused lines reached nobody.
    EXPECT_THAT(heard, ElementsAre("一", "二", "三", "我还能说", "四"));
}

TEST_F(SocialRules, FriendshipTakesAnApplicationAndAnAnswer) {
    WireClient& anna = enter();
    WireClient& ben = enter();
    EXPECT_TRUE(ask(anna, anna.userId).refused());
    // An id that belongs to no player.
    EXPECT_TRUE(ask(anna, 424242).refused());
    EXPECT_TRUE(ask(anna, ben.userId).ok());
    EXPECT_TRUE(ask(anna, ben.userId).refused());
    EXPECT_TRUE(answer(anna, 1, ben).refused()) << "nobody accepts their own application";
    // Declining uses up the application, so accepting it afterwards is refused.
    EXPECT_EQ(answer(ben, 0, anna)["status"], 0);
    EXPECT_TRUE(answer(ben, 1, anna).refused());

    // With applications in both directions, one acceptance settles both: none is left waiting for
    // anna. Accepting a second time gives the same answer, not an error.
    ask(anna, ben.userId);
    ask(ben, anna.userId);
    for (int sent = 0; sent < 2; ++sent)
        EXPECT_EQ(answer(ben, 1, anna)["status"], 1);
    EXPECT_EQ(anna.request(msg::FriendMessages)["sqlList"].size(), 0u);
    EXPECT_TRUE(ask(anna, ben.userId).refused());

    // A body that is null instead of an object is answered and removes nobody.
    anna.sendText(msg::FriendDelete, "null\n");
    EXPECT_TRUE(anna.await(msg::FriendDelete).ok());
    EXPECT_EQ(friendCount(anna), 1u);
    // An unknown id in the list does not stop the friend beside it from being removed, and the
    // friendship ends on both sides.
    anna.request(msg::FriendDelete, {{"characterIdList", std::vector{ben.userId, 424242}}});
    EXPECT_EQ(friendCount(ben), 0u);
}

TEST_F(SocialRules, AFullListTakesNobodyFromEitherSide) {
    WireClient& popular = enter();
    WireClient& early = enter();
    WireClient& late = enter();
    // Sent while there is still room, so that an application is already waiting when the list
    // fills up.
    ask(early, popular.userId);
    for (int i = 0; i < 30; ++i)
        server.withPlayer(server.createPlayer().id, [&](server::Player& fan) {
            // Both players belong to the same world and are joined within one call, without an
            // application. Thirty such friends fill the list.
            server::Player star(fan.world(), popular.userId);
            makeFriends(fan, star);
        });
    EXPECT_TRUE(answer(popular, 1, early).refused());
    EXPECT_TRUE(ask(late, popular.userId).refused());
    EXPECT_TRUE(ask(popular, late.userId).refused());
    // The refused acceptance has left the application in place, so it can still be declined.
    EXPECT_TRUE(answer(popular, 0, early).ok());
}

TEST_F(SocialRules, ASearchTakesItsTextLiterally) {
    server.createPlayer({.nickname = "StarGazer"});
    WireClient& client = enter({.nickname = "Stardust"});
    // "star" finds StarGazer whatever the case and leaves out the searcher, whose own name also
    // matches. The percent sign and the quote match only themselves, not every name.
    for (const auto& [part, found] : {std::pair("star", 1u), {"%", 0u}, {"' OR 1 --", 0u}})
        EXPECT_EQ(client.request(msg::FriendSearch, {{"nickName", part}})["friendIdList"].size(), found) << part;
}

} // namespace
} // namespace orvane::test
