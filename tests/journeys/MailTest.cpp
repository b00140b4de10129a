/*
 * Tests the mailbox from delivery to deletion, for mails stored before login and for mails that
 * arrive during play. Mails are put into the server's record of the player, then read, collected
 * and deleted through the screen, where a row is found by its title. The welcome mail is in a new
 * account's box as well, so it is part of the counts and sums below.
 */
#include "server/rules/shared/Mailbox.h"
#include "tests/support/Journey.h"

namespace orvane::test {
namespace {

using server::Items;

class Mail : public Journey {
protected:
    static constexpr int kToughStage = 10601; // no wave ends, so nothing drops

    // Sender and text are the same for all mails, so tests tell them apart by title.
    static void post(server::Player& to, const std::string& title, const Items& items = {}) {
        sendMail(to, {"竞技场", title, "你在昨日的竞技场中表现出色，这是你应得的奖励。", items});
    }
    // Changes the box of the player who is in the game, so the client has to learn of the mail
    // without a new login.
    void postNow(const std::string& title, const Items& items = {}) {
        server.withPlayer(player.id(), [&](server::Player& to) { post(to, title, items); });
    }
};

TEST_F(Mail, TheWelcomeMailIsReadCollectedAndGoneForGood) {
    player.enterGame({.stage = kToughStage}).waitFor("Button_Mail/IMG_Dian").tap("Button_Mail");
    EXPECT_EQ(player.text("Label_Date"), "2026-03-10");
    player.tap("欢迎来到星界！").screenshot("mail_open");
    // A mail cannot be deleted while its items are uncollected.
    EXPECT_FALSE(player.has("BTN_Delete"));

    player.tap("BTN_Get").waitFor("LayerGetElement").screenshot("mail_reward", 1.3f).waitUntilGone("LayerGetElement");
    EXPECT_EQ(player.text("Label_Gem"), "100");
    EXPECT_FALSE(player.has("Button_Mail/IMG_Dian"));
    player.screenshot("mail_collected").tap("BTN_Delete").screenshot("mail_empty");
    EXPECT_TRUE(player.has("IMG_BaseNoMail"));
    EXPECT_EQ(player.text("Label_MailNumber"), "0/50");

    // A new login must not bring the deleted welcome mail back.
    player.tap("BTN_Close").logOut().logIn(player.account()).tap("Button_Mail");
    EXPECT_TRUE(player.has("IMG_BaseNoMail"));
    postNow("排名奖励");
    player.waitForText("排名奖励");
    EXPECT_EQ(player.text("Label_MailNumber"), "1/50");
}

TEST_F(Mail, AllAreCollectedAndDeletedAtOnce) {
    player.enterGame({.stage = kToughStage}, [](server::Player& to) {
        post(to, "维护公告");
        post(to, "竞技场排名奖励", {{item::kGold, 1500}, {item::kDiamond, 30}});
        post(to, "补偿", {{item::kGold, 500}});
    });
    // Deleting all removes the notice, which has no items, and spares the three mails that still
    // hold some; the newest is on top.
    player.tap("Button_Mail").tap("BTN_AllDelete").screenshot("mail_list");
    EXPECT_EQ(player.text("Label_ThemeInfo#0"), "补偿");
    EXPECT_EQ(player.count("IMG_Item"), 3);

    // Equal items are added up over the mails: 1500 and 500 gold show as 2K, and 30 diamonds with
    // the welcome mail's 100 make 130.
    player.tap("BTN_AllGet").waitFor("LayerGetElement").waitForText("2K").waitUntilGone("LayerGetElement");
    EXPECT_EQ(player.text("Label_Gem"), "130");
    EXPECT_EQ(player.count("IMG_Item"), 0);
    // With nothing left to collect, the button must not open an empty reward.
    player.tap("BTN_AllGet");
    EXPECT_FALSE(player.has("LayerGetElement"));
    player.tap("BTN_AllDelete");
    EXPECT_TRUE(player.has("IMG_BaseNoMail"));
}

TEST_F(Mail, RowsAreFilledHoweverFastTheyComeIntoView) {
    player.enterGame({.stage = kToughStage}, [](server::Player& to) {
        for (int number = 1; number < 30; ++number)
            post(to, "第" + std::to_string(number) + "封");
    });
    player.tap("Button_Mail").tap("第29封").tap("BTN_Delete");
    // With the 29th gone, the view starts at the 28th and reaches down to the 24th.
    EXPECT_TRUE(player.sees("第24封"));

    // One big turn jumps to the end past the rows between, and the last five must still be filled.
    player.turnWheel("ListView_MailList", -100).advance(1);
    for (const char* title : {"第4封", "第3封", "第2封", "第1封", "欢迎来到星界！"})
        EXPECT_TRUE(player.sees(title)) << title;
    player.tap("第3封").tap("BTN_Back");
    // Coming back from a mail shows the list from its top again.
    EXPECT_TRUE(player.sees("第28封"));
}

TEST_F(Mail, TheNextAccountHasItsOwnMailbox) {
    player.enterGame({.stage = kToughStage}, [](server::Player& to) { post(to, "私人信件"); });
    player.logOut().logIn(server.createPlayer({.stage = kToughStage})).tap("Button_Mail").waitForText("欢迎来到星界！");
    // The one mail counted is the welcome mail, so the other account's letter has not come along.
    EXPECT_EQ(player.text("Label_MailNumber"), "1/50");
}

} // namespace
} // namespace orvane::test
