/*
 * Plays accounts from the logo to the main scene and back: registration, sign-in dialog, guests,
 * role creation, video rewards, settings, gift codes, logout and payment. The fixture's helpers
 * are short scripts for the player object, and each one starts from the screen that the step
 * before it left open, so their order matters. Outcomes are compared on several sides: what the
 * screen shows, what the client's model singletons hold and what the server credits. Tests that
 * launch again or log out also check which state survives and which must not reach the next
 * account.
 */
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/ui/TextField.h"
#include "game/account/EntryPoints.h"
#include "game/account/ads/ADManager.h"
#include "game/account/login/LoginModel.h"
#include "game/account/sdk/SDKComponent.h"
#include "game/commerce/cards/CardModel.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/gems/GemModel.h"
#include "game/events/sign/LayerSignModel.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/data/ItemIds.h"
#include "game/player/MainModel.h"
#include "game/social/mail/MailModel.h"
#include "server/rules/shared/Mailbox.h"
#include "tests/support/Journey.h"

#include <filesystem>

namespace orvane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kVideoDiamonds = 20;
constexpr int kVideoCoolDown = 600;
// Length of the video in seconds; watchVideo() waits half a second more, so the end falls inside
// the wait and not on its edge.
constexpr float kVideoSeconds = 5;

class Accounts : public Journey {
protected:
    // Reads the field back from its node, so it gives what the field accepted, which can be
    // shorter than what was typed.
    std::string typedIn(std::string_view field) { return player.node<engine::TextField>(field).getText(); }

    // Needs the registration form on screen. It does not wait for an outcome: the caller expects
    // either a refusal, through dismiss(), or the next screen.
    void submitRegistration(std::string_view account, std::string_view password, std::string_view repeated) {
        player.type("TextField_UserID", account).type("TextField_SetPasswd", password);
        player.type("TextField_RepeatPasswd", repeated).tap("Btn_Reg");
    }

    // Waiting for the message first makes a wrong reason fail here and not at some later step.
    void dismiss(std::string_view message) { player.waitForText(message).tap("确定").advance(0.1); }
    // The notice has to be gone before the start button is tapped, hence the wait between the two
    // taps.
    void startServer() { player.tap("知道了").waitUntilGone("LayerBoard").tap("Button_Start"); }

    // Types no nickname and picks no hero, but takes what the screens offer. Starts at the server
    // choice and returns once the main scene is there.
    void createRole() {
        startServer();
        player.tap("Btn_Confirm").tap("就选这位").tap("BTN_confirm").waitFor("MainScene");
    }

    void watchVideo() { player.tap("Btn_Video").advance(kVideoSeconds + 0.5); }

    // Looks in the client's list, so it is also false while a mail is still on its way; wrap it in
    // waitUntil() when the mail is expected.
    static bool hasMail(std::string_view title) {
        return std::ranges::count(MailModel::getInstance()->getMails(), title, &MAIL_INFO::title) > 0;
    }

    static int userId() { return LoginModel::getInstance()->userInfo.userID; }
    static MainModel& me() { return *MainModel::getInstance(); }
};

TEST_F(Accounts, NewPlayerGoesFromTheLogoIntoTheGame) {
    player.launch().screenshot("logo").advance(1.4);
    EXPECT_FALSE(player.has("Btn_Login"));
    player.waitFor("Btn_Login").screenshot("login", 1).tap("Btn_NewUser").tap("返回").tap("Btn_NewUser");

    // Three letters are too few. The second attempt retypes just the account, so both passwords
    // must still be in the form after the refusal.
    submitRegistration("amy", "secret_1", "secret_1");
    dismiss("帐号最少6个字符!");
    player.type("TextField_UserID", "amelia").screenshot("register").tap("Btn_Reg");
    player.waitForText("开服礼包").screenshot("bulletin").tap("知道了").screenshot("server");
    EXPECT_EQ(player.text("BTN_Server"), "良好 2区 星辰之海 点击换区");

    // A server that is not open refuses the start but stays the chosen one, as the list shows
    // afterwards. The recent logins then lead back to the open server.
    player.tap("BTN_Server").screenshot("server-list").tap("ListView_ServerList/远古星域").tap("Button_Start");
    dismiss("服务器尚未开启，请关注游戏公告");
    player.tap("BTN_Server");
    EXPECT_THAT(player.text("ListView_ServerList/BTN_Chose"), HasSubstr("远古星域"));
    player.tap("ListView_RecentLogin/星辰之海").tap("Button_Start");

    const auto first = typedIn("TextField_Name");
    player.tap("Btn_RandomName").screenshot("nickname");
    const auto nickname = typedIn("TextField_Name");
    EXPECT_NE(nickname, first);

    // The choice of heroes is a ring: left of the first sign comes the last, and right of that the
    // first again.
    player.tap("Btn_Confirm").waitFor("白羊座").tap("BTN_Left").waitFor("双鱼座").tap("BTN_Right").waitFor("白羊座");
    // Going back from the confirmation shows the first hero again, so one step left wraps to the
    // twelfth: the scene must hold Hero_12 and the model kLastSkin.
    player.tap("就选这位").tap("BTN_back").tap("BTN_Left").screenshot("hero-choice");
    player.tap("就选这位").screenshot("hero-confirm").tap("BTN_confirm").waitFor("MainScene").waitFor("Hero_12");
    EXPECT_EQ(me().getPlayerOrvaneType(), kLastSkin);
    EXPECT_EQ(me().getNickName(), nickname);
}

TEST_F(Accounts, BadRegistrationsAndNicknamesAreRefusedWithTheirReason) {
    // Holds both the account name and the nickname that later attempts collide with.
    server.createPlayer({.account = "taken_name", .nickname = "已有其人"});
    player.launch().tap("Btn_NewUser");

    // The rows also fix which rule speaks first. "secre!" against "secre?" breaks two rules and
    // must report the mismatch, and a filled password with an empty repetition counts as empty.
    const struct {
        const char *account, *password, *repeated, *reason;
    } registrations[]{
        {"", "secret", "secret", "帐号不能为空!"},
        {"am-elia", "secret", "secret", "用户名包含非法字符!"},
        {"amelia", "secret", "", "密码不能为空!"},
        {"amelia", "secre!", "secre?", "两次输入密码不一致!"},
        {"amelia", "secre!", "secre!", "密码只有由字母/下划线/数字组成!"},
        {"amelia", "short", "short", "密码最少6个字符!"},
        {"taken_name", "secret", "secret", "该帐号已被注册"},
    };
    // The form stays open between attempts, and all three fields are typed anew, so no row
    // inherits text from the one before.
    for (const auto& attempt : registrations) {
        submitRegistration(attempt.account, attempt.password, attempt.repeated);
        dismiss(attempt.reason);
    }
    // A refused registration must not leave its account name behind in local storage.
    EXPECT_EQ(CLocalData::getInstance()->getStringForKeyValue(localkey::kAccount), "");

    submitRegistration("twelve_chars", "twelve_chars", "twelve_chars");
    startServer();
    // The limit of 12 does not count characters: the five-character name takes 15 bytes in UTF-8
    // and is refused as too long.
    for (const auto& [name, reason] :
         {std::pair{"", "昵称不能为空!"}, std::pair{"星", "昵称太短"}, std::pair{"五个字的名", "昵称不能超过12个字符!"},
          std::pair{"已有其人", "该昵称已被使用"}}) {
        player.type("TextField_Name", name).tap("Btn_Confirm");
        dismiss(reason);
    }
}

TEST_F(Accounts, SignInDialogExplainsEachFailureAndKeepsNoReadablePassword) {
    const auto account = server.createPlayer();
    // Closing the dialog must leave it fit to be opened again, and empty fields are answered
    // inside it.
    player.launch().tap("Btn_Login").tap("Sdk_Close").tap("Btn_Login").tap("Sdk_Login").waitFor("请输入帐号和密码");
    player.type("Sdk_Account", account.name).type("Sdk_Password", "wrong_one").tap("Sdk_Login");
    player.waitFor("帐号或密码错误").screenshot("sign-in");

    // The right password is typed while the server is down. After the restart nothing is retyped,
    // so the dialog must have kept both entries.
    server.stop();
    player.type("Sdk_Password", account.password).tap("Sdk_Login").waitForText("无法连接服务器");
    server.start();
    player.tap("Sdk_Login").waitFor("Button_Start");

    // Runs after a successful sign-in, when something has been stored. The password must appear
    // neither as typed nor in the form EncryptData() gives it.
    for (const auto& file : std::filesystem::directory_iterator(engine::Files::writablePath())) {
        const auto bytes = engine::Files::read(file.path().string()).value();
        EXPECT_THAT(bytes, Not(HasSubstr(account.password)));
        EXPECT_THAT(bytes, Not(HasSubstr(CLocalData::EncryptData(account.password))));
    }
    // Nothing is typed after this launch, so the sign-in has to work from stored data, which the
    // loop above found to hold neither form of the password.
    player.launch().tap("Btn_Login").tap("Sdk_Login").waitFor("Button_Start");
    EXPECT_EQ(userId(), account.id) << "the dialog remembers the account";
}

TEST_F(Accounts, GuestIsRememberedAndResumesAnUnfinishedRole) {
    player.launch().tap("Btn_Login").tap("Sdk_Guest");
    startServer();
    // Stops at the hero choice, which leaves a guest with a confirmed nickname and no finished
    // role.
    player.tap("Btn_Confirm").waitFor("就选这位");
    const int guest = userId();

    player.launch().tap("Btn_Login").tap("Sdk_Guest");
    startServer();
    // No nickname is confirmed this time: the role resumes at the hero choice, under the same user
    // ID.
    player.waitFor("就选这位");
    EXPECT_EQ(userId(), guest);
}

// Hands results straight to the SDK component, without the dialog, to reach combinations that its
// buttons do not produce.
TEST_F(Accounts, FailedSdkLoginAndStaleTokenLeadNowhere) {
    player.launch().tap("Btn_Login").tap("Sdk_Close");
    U8LoginResult result;
    // The ID belongs to a real player, so the first refusal cannot come from an unknown user.
    result.userID = std::to_string(server.createPlayer().id);
    SDKComponent::getInstance()->OnLoginSuc(&result);
    dismiss("帐号登录失败");
    EXPECT_EQ(userId(), tag_user_info::kNobody);
    EXPECT_FALSE(player.has("Button_Start"));

    // With success claimed, the client goes on to the server choice; the made-up token is refused
    // when the role logs in, and the player ends at the start button without a connection.
    result.isSuc = true;
    result.token = "stale";
    SDKComponent::getInstance()->OnLoginSuc(&result);
    startServer();
    dismiss("登陆角色失败！");
    EXPECT_FALSE(SocketCommunicator::getInstance()->isConnected());
    EXPECT_TRUE(player.has("Button_Start"));
}

TEST_F(Accounts, OnlyAWatchedVideoPaysAndItReturnsAfterTheCoolDown) {
    // Waits the whole length of the video after skipping it, so that a reward which merely came
    // late would show.
    player.enterGame().tap("Btn_Video").screenshot("video", 1.8f).tap("BTN_VideoSkip").advance(kVideoSeconds);
    EXPECT_EQ(me().getDiamond(), 0);

    // The button can be tapped again at once, so a skipped video starts no cool-down.
    watchVideo();
    player.screenshot("video-reward");
    EXPECT_EQ(me().getDiamond(), kVideoDiamonds);
    EXPECT_EQ(server.amountOf(player.id(), item::kDiamond), kVideoDiamonds);
    EXPECT_FALSE(player.has("Btn_Video"));

    // 580 seconds pass with the restart and 5 more after it. That is 585 of 600, so the button
    // must still be missing and then return within the remaining 15.
    player.restartGame(kVideoCoolDown - 20).advance(5);
    EXPECT_FALSE(player.has("Btn_Video"));
    player.waitFor("Btn_Video", 15);
}

TEST_F(Accounts, SettingsRenameRedeemAndSwitchSound) {
    server.createPlayer({.nickname = "已有其人"});
    player.enterGame({.nickname = "旧名字", .skin = 8}).tap("BTN_Camera").screenshot("settings");
    player.tap("BTN_Share").waitForText("功能未开放").advance(2.5);

    player.tap("BTN_NameChange").screenshot("rename");
    player.type("TextField_Input", "旧名字").tap("BTN_Confirm").waitForText("请输入不同昵称");
    player.type("TextField_Input", "已有其人").tap("BTN_Confirm").waitForText("该昵称已被使用");
    // One letter and four Chinese characters make 1 + 4 * 3 = 13 bytes in UTF-8, one over the
    // limit of 12. The field drops the last character whole and keeps 10 bytes.
    player.type("TextField_Input", "A星辰大海");
    EXPECT_EQ(typedIn("TextField_Input"), "A星辰大") << "cut between characters";
    player.tap("BTN_Confirm").waitForText("改名成功").waitUntilGone("LayerChangeName").advance(2.5);
    EXPECT_EQ(player.text("Label_PlayerName"), "A星辰大");

    // The code stays in the field, so the second tap sends it again. The stones are counted after
    // both tries and would show a second payout.
    player.tap("BTN_Exchange").type("TextField_Input", "ORVANE").screenshot("gift-code").tap("BTN_Confirm");
    player.waitForText("兑换成功").screenshot("gift-code-reward", 2).advance(2);
    player.tap("BTN_Confirm").waitForText("该兑换码已经使用过了").tap("BTN_Close");
    EXPECT_EQ(me().getShiningStone(), 8);

    player.tap("BTN_MusicOn/Off");
    EXPECT_EQ(engine::Audio::currentMusic(), "");
    player.tap("BTN_MusicOn/Off");
    EXPECT_EQ(engine::Audio::currentMusic(), "Sound/music/bgm.mp3");
}

TEST_F(Accounts, GiftOfGemsCardsAndEquipmentReachesEachCollection) {
    // Twelve times W, among the widest letters, makes a name of full length as wide as it gets.
    player.enterGame({.nickname = "WWWWWWWWWWWW"}).advance(2).tap("BTN_Camera").screenshot("settings-long-name");
    const engine::Node& name = player.node("Label_PlayerName");
    EXPECT_LT(name.getWorldBox().maxX(), name.getParent()->getWorldBox().maxX()) << "the name stays on its card";
    // One code pays gems, a piece of equipment and a card, and each must arrive in its own model.
    player.tap("BTN_Exchange").type("TextField_Input", "STAR2026").tap("BTN_Confirm").screenshot("gift-code-mixed", 2);
    const _Gem_Item* gems = GemModel::getInstance()->getGemItemById(30101);
    EXPECT_EQ(gems ? gems->amount : 0, 3);
    EXPECT_NE(EquipModel::getInstance()->getToolInfoByPropId(40121), nullptr);
    EXPECT_THAT(CardModel::getInstance()->getCardDataInfo(),
                testing::Contains(testing::Field(&Card_data_Info_Serv::templateId, 20013)));
}

TEST_F(Accounts, EachAccountKeepsItsOwnStateThroughLogoutAndRestart) {
    player.enterGame({}, [](server::Player& first) { server::sendMail(first, {.sender = "信使", .title = "私信"}); });
    // The mail must have arrived here first, or its absence from the second account would prove
    // nothing.
    player.waitUntil([] { return hasMail("私信"); });
    // Kept because the player object moves on to another account before the first one returns.
    const TestAccount first = player.account();
    watchVideo();
    player.advance(3).tap("BTN_Camera").tap("BTN_NameChange").type("TextField_Input", "第一位").tap("BTN_Confirm");
    // Without an instance before the logout, the check after it would pass for no reason.
    ASSERT_TRUE(LayerSignModel::hasInstance());
    player.tap("BTN_MusicOn/Off").tap("BTN_Logout").tap("Btn_NewUser");
    EXPECT_FALSE(LayerSignModel::hasInstance()) << "the next account loads its own";

    submitRegistration("second_one", "secret_2", "secret_2");
    player.advance(35); // long enough for a cool-down that outlived the logout to record itself
    createRole();
    // The button shows, so the first account's cool-down does not bind the second.
    player.waitFor("Btn_Video");
    EXPECT_NE(me().getNickName(), "第一位");
    EXPECT_TRUE(hasMail("欢迎来到星界！"));
    EXPECT_FALSE(hasMail("私信"));
    EXPECT_EQ(me().getDiamond(), 0);

    // Back on the first account, everything it did is still there, the muted music included. The
    // explicit waits since its video come to 39 seconds of the 600, so the cool-down must still
    // run.
    player.launch().logIn(first).advance(1);
    EXPECT_EQ(CLocalData::getInstance()->getStringForKeyValue(localkey::lastServer()), "2");
    EXPECT_EQ(me().getNickName(), "第一位");
    EXPECT_EQ(me().getDiamond(), kVideoDiamonds);
    EXPECT_EQ(ADManager::getInstance()->getState(), AD_STATE::CoolingDown);
    EXPECT_EQ(engine::Audio::currentMusic(), "");
}

TEST_F(Accounts, PayDialogStaysOpenForAnOrderTheServerDidNotIssue) {
    player.enterGame();
    U8PayParams order;
    order.productName = "60钻石";
    order.price = 6;
    order.serverName = "星辰之海";
    order.roleName = me().getNickName();
    // This number is made up here and was not issued by the server.
    order.orderID = "1";
    SDKComponent::getInstance()->pay(&order);
    player.waitForText("不会扣除任何费用").waitFor("6 元").tap("Sdk_Pay").screenshot("pay-refused");
    // Any reason will do, but the status must have moved past both its empty and its waiting text.
    EXPECT_THAT(player.text("Sdk_Status"), Not(testing::AnyOf("", "请稍候…")));
    player.tap("Sdk_Cancel").waitUntilGone("Sdk_Pay");
    EXPECT_EQ(server.amountOf(player.id(), item::kDiamond), 0);
}

TEST_F(Accounts, VideoResultAfterLogoutDoesNotLogBackIn) {
    player.enterGame().waitFor("Btn_Video").logOut();
    // Delivers a result through the Java entry point when nobody is logged in any more. The ten
    // seconds after it give an unwanted reconnect time to show.
    Java_com_kavlo_orvane_VQADCallback_onADPlayResult(nullptr, nullptr, 1, "late");
    player.advance(10);
    EXPECT_TRUE(player.has("Btn_Login"));
    EXPECT_FALSE(SocketCommunicator::getInstance()->isConnected());
    EXPECT_EQ(server.amountOf(player.id(), item::kDiamond), 0);
}

} // namespace
} // namespace orvane::test
