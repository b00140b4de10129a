/*
 * Tests accounts from the wire side: signing up, logging in, tokens, nicknames, and the HTTP
 * services for server lists and updates. A client first gets its user id and token by `signUp` or
 * `logIn`, then enters the game with `logInRole`, and only then are game messages served. The
 * fixture's `enter` goes through this for tests that begin inside the game. Some tests restart the
 * server or move its clock to see what outlasts a connection.
 */
#include "game/framework/utils/FileBytes.h"
#include "game/framework/utils/JsonText.h"
#include "game/framework/utils/MD5Checksum.h"
#include "server/accounts/Secrets.h"
#include "server/world/Refusal.h"
#include "tests/server/ServerFixture.h"

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <latch>
#include <thread>

namespace orvane::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using Accounts = ServerFixture;

// Naming happens before the player is in the game, so the body carries the user id and token
// itself, while a later rename sends the name alone.
JsonObject nickname(const WireClient& client, const std::string& name) {
    return {{"userId", client.userId}, {"token", client.token}, {"nickName", name}};
}

TEST_F(Accounts, ANewPlayerRegistersNamesThemselvesAndChoosesAHero) {
    WireClient client(server);
    const WireReply registered = client.signUp("stargazer", "secret");
    EXPECT_EQ(registered["sdkUserID"].asString(), std::to_string(client.userId));

    const WireReply unnamed = client.logInRole();
    // `createStatus` climbs with each step: 0 without a name, 1 once named but without a hero, 2
    // on entering. Until then game messages are refused.
    ASSERT_EQ(unnamed["createStatus"], 0);
    EXPECT_TRUE(client.request(msg::DamageRefresh).refused());
    EXPECT_EQ(client.request(msg::NameSuggestions)["nameList"].size(), 10u);
    const std::string name = unnamed["nameList"][0].asString();
    EXPECT_TRUE(client.request(msg::Nickname, nickname(client, name)).ok());
    EXPECT_EQ(client.logInRole()["createStatus"], 1);
    EXPECT_TRUE(client.logInRole(13).refused());

    const WireReply entered = client.logInRole(12);
    EXPECT_EQ(entered["createStatus"], 2);
    EXPECT_EQ(entered["timestamp"].asInt64(), server.now());
    EXPECT_EQ(entered["name"], name);
    EXPECT_EQ(entered["guankaId"], 10001);
    EXPECT_EQ(entered["waveIndx"], 0);
    // Must be an empty array, not null or a missing key.
    EXPECT_EQ(entered["guideMap"], Json::Value(Json::arrayValue));
    EXPECT_EQ(entered["pedestal"][1]["mainHand"], -1);
    EXPECT_TRUE(client.received(msg::ResendRequests).empty());

    // The hero is chosen once: logging in with 3 after 12 leaves 12 in place.
    const Json::Value heroes = client.logInRole(3)["pedestal"];
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[1]["skinType"], 12);
}

TEST_F(Accounts, BadCredentialsAreRefused) {
    WireClient client(server);
    ASSERT_TRUE(client.signUp("stargazer", "secret").ok());
    // In turn: a taken name in other letter case, five characters, thirteen characters, a space
    // with an apostrophe, and letters outside ASCII.
    for (const char* name : {"STARGAZER", "short", "thirteen_long", "it's a name", "星星星"})
        EXPECT_TRUE(client.signUp(name, "secret").refused()) << name;
    EXPECT_TRUE(client.logIn("stargazer", "wrong").refused());
    EXPECT_TRUE(client.logIn("nobody_here", "secret").refused());
    for (const char* path : {"regUser", "regTasteUser", "login"}) {
        // The name is swapped after signing, so the signature no longer fits the body.
        const WireReply forged =
            client.post(path, WireClient::credentials("original", "x").set("username", "impostor"));
        EXPECT_EQ(forged.message(), "签名验证失败") << path;
    }
    EXPECT_TRUE(client.logIn("stargazer", "secret").ok());
    // Without a name, this path makes one up that contains `g_`.
    EXPECT_THAT(client.post("regTasteUser", WireClient::credentials("", "x"))["username"].asString(), HasSubstr("g_"));

    // The file is read only after the server has stopped. Finding the plain username shows that
    // the right data was read, which gives weight to the two absences: neither the token nor the
    // MD5 of name and password may be stored as such.
    server.stop();
    const std::string stored = readFileBytes(server.dataDirectory() + "/server/world.db");
    EXPECT_THAT(stored, HasSubstr("stargazer"));
    EXPECT_THAT(stored, Not(HasSubstr(client.token)));
    EXPECT_THAT(stored, Not(HasSubstr(MD5Checksum::GetMD5OfString("stargazersecret"))));
}

// Each sign-up takes a slow hash, so one address may not make accounts as fast as it likes.
TEST_F(Accounts, SignUpsAreRationedByAddress) {
    WireClient crowd(server);
    // The crowd gets a loopback address of its own, so using up its ration leaves the default
    // address, tried last, unaffected.
    crowd.localAddress = "127.0.6.1";
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(crowd.signUp("crowd_" + std::to_string(i), "secret").ok()) << i;
    EXPECT_EQ(crowd.signUp("crowd_x", "secret").message(), "注册过于频繁，请稍后再试");
    // Guest accounts draw on the same ration as named ones.
    EXPECT_EQ(crowd.post("regTasteUser", WireClient::credentials("", "x")).message(), "注册过于频繁，请稍后再试");
    EXPECT_TRUE(WireClient(server).signUp("elsewhere", "secret").ok());
}

TEST_F(Accounts, OnlyATokensOwnerIsServed) {
    WireClient& victim = enter({.gold = 1000});
    WireClient thief(server);
    thief.signUp("the_thief", "secret");
    // The thief now holds a genuine token of its own beside the victim's id, so a check that the
    // token exists is not enough: it must belong to that id.
    thief.userId = victim.userId;
    EXPECT_TRUE(thief.logInRole().refused());

    thief.sendText(msg::HeroLevelUp, R"({"pedestalType": 0, "levelNumber": 1})");
    EXPECT_TRUE(thief.received(msg::HeroLevelUp).empty());
    // The unchanged gold shows that the level-up was not carried out silently either.
    EXPECT_EQ(gold(victim), 1000);
    EXPECT_TRUE(victim.request(msg::DamageRefresh).ok());
    EXPECT_TRUE(victim.request(4242).refused());
}

TEST_F(Accounts, ASecondLoginTakesOverForGood) {
    WireClient& first = enter();
    WireClient& second = enterAgain();
    EXPECT_TRUE(first.awaitClose());
    // The old connection ends after the new one has begun. Its end must not mark the player
    // offline, which the last check reads from the server.
    first.disconnect();
    EXPECT_TRUE(first.logInRole().refused());
    EXPECT_TRUE(second.request(msg::DamageRefresh).ok());
    server.withPlayer(second.userId, [](server::Player& player) { EXPECT_TRUE(player.isOnline()); });
}

TEST_F(Accounts, AReconnectionAsksForResendsAndPaysNoSecondAbsence) {
    WireClient& client = enter({.away = server::kHour});
    // Entering after an hour away pays for that hour; this is the sum that must stay the same
    // below.
    const double paid = gold(client);
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(client.received(msg::ResendRequests).empty());

    server.restart();
    // Another hour passes while the client still holds its old token. Coming back with it counts
    // as a reconnection: the token outlasts the restart, one resend request arrives, and the hour
    // is not paid.
    server.advanceTime(server::kHour);
    client.disconnect();
    EXPECT_TRUE(client.logInRole().ok());
    EXPECT_EQ(client.received(msg::ResendRequests).size(), 1u);
    EXPECT_EQ(gold(client), paid);
}

TEST_F(Accounts, NicknamesAreValidAndUnique) {
    server.createPlayer({.nickname = "Orion"});
    WireClient& client = enter({.nickname = "北极星"});
    // The first is taken in other letter case; then come one too short, one with a line break, and
    // five Chinese characters. The last four are not valid UTF-8: bytes that never occur, a
    // surrogate, an overlong zero and a character cut off after two of its three bytes.
    for (const char* name :
         {"orion", "abc", "two\nlines", "五个汉字长", "ab\xFF\xFE", "ab\xED\xA0\x80", "abc\xC0\x80", "abcd\xE6\x98"})
        EXPECT_TRUE(client.request(msg::Rename, {{"nickName", name}}).refused()) << name;
    // Quote, bracket and dashes have meaning in SQL but must be kept as plain text, and still be
    // there at the next login.
    EXPECT_EQ(client.request(msg::Rename, {{"nickName", "a'); --"}})["new_nickname"], "a'); --");
    EXPECT_EQ(enterAgain().payload["name"], "a'); --");
    // The first player's old name is free again once they have renamed.
    EXPECT_TRUE(enter().request(msg::Rename, {{"nickName", "北极星"}}).ok());

    // The game's own form of a request: escaped, with a final line feed.
    WireClient& game = enter();
    game.sendText(msg::Rename, JsonObject{{"nickName", "天狼星"}}.toText());
    EXPECT_EQ(game.await(msg::Rename)["new_nickname"], "天狼星");
}

TEST_F(Accounts, TheCentralServerListsServersAndTakesSignedDeviceReports) {
    WireClient& client = enter();
    const Json::Value servers = client.post("getSvrList", {{"channelId", 1701}}).data();
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0]["status"], 0);
    EXPECT_EQ(servers[1]["index"], 2);
    EXPECT_EQ(servers[1]["ip"], "127.0.0.1");
    EXPECT_EQ(servers[1]["port"], server.gamePort());

    // The signed text is each key and value run together without separators, in this order, with
    // the signing text at its end. An empty value still contributes its key, as `idfv=` does.
    const std::string text = "appID=1userId=" + std::to_string(client.userId) + "umacid=phoneidfv=";
    JsonObject report{{"appID", 1}, {"userId", client.userId}, {"umacid", "phone"}, {"idfv", ""}};
    report.set("sign", MD5Checksum::GetMD5OfString(text + TestServer::settings().signingText));
    EXPECT_TRUE(client.post("updateMacId", report).ok());
    // Keeps the signature made for `phone`, so the changed field must be noticed.
    EXPECT_TRUE(client.post("updateMacId", report.set("umacid", "other")).refused());

    EXPECT_THAT(httplib::Client("127.0.0.1", server.httpPort()).Get("/orvaneU8/game/notice?sid=1")->body,
                HasSubstr("ORVANE"));
}

TEST_F(Accounts, AReleaseIsOfferedAndCanBeResumed) {
    httplib::Client http("127.0.0.1", server.httpPort());
    const auto offerTo = [&](const std::string& version) {
        const httplib::Params query{{"data", writeJson(JsonObject{{"versionId", version}}.value()) + "\n"}};
        return parseJson(http.Get("/orvaneU8/game/checkVersion", query, {})->body).value()["data"];
    };
    EXPECT_EQ(offerTo("1.0")["publishTyp"], 0);

    const std::string folder = server.dataDirectory() + "/server/updates";
    std::filesystem::create_directory(folder);
    // Each temporary stream closes at the end of its statement, so both files are complete before
    // the restart.
    std::ofstream(folder + "/res.zip") << "abc";
    std::ofstream(folder + "/release.json") << R"({"publishTyp": 1, "newVersion": "1.1", "file": "res.zip"})";
    server.restart();

    // A client already on the new version is offered nothing.
    EXPECT_EQ(offerTo("1.1")["publishTyp"], 0);
    const Json::Value offer = offerTo("1.0");
    // Size and checksum are those of the three bytes `abc` written above.
    EXPECT_EQ(offer["packSize"], 3);
    EXPECT_EQ(offer["diffMD5"], "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(offer["download"], "http://" + server.centralAddress() + "/orvaneU8/game/updates/res.zip");
    // Resuming from byte 1 of `abc` yields `bc`; a start at 9 lies past the end and gets 416.
    const auto rest = http.Get("/orvaneU8/game/updates/res.zip", {{"Range", "bytes=1-"}});
    EXPECT_EQ(rest->status, 206);
    EXPECT_EQ(rest->body, "bc");
    EXPECT_EQ(http.Get("/orvaneU8/game/updates/res.zip", {{"Range", "bytes=9-"}})->status, 416);
    // The database lies one folder above the updates, and a path that climbs out must not be
    // served.
    EXPECT_EQ(http.Get("/orvaneU8/game/updates/../world.db")->status, 404);
}

// A crowd that logs in at once finds a short queue: those past it are told to come back, and hold no thread meanwhile.
TEST(Secrets, HashesPastAShortQueueArePostponed) {
    constexpr int kCallers = 32;
    const std::string hash = server::hashPassword("secret", server::PasswordCost::Interactive);
    // Holds every thread until all 32 have arrived, so the calls truly compete.
    std::latch together(kCallers);
    std::atomic<int> verified = 0, postponed = 0;
    {
        // The threads join when this scope closes, so both counters are final before they are
        // read.
        std::vector<std::jthread> callers;
        for (int i = 0; i < kCallers; ++i)
            callers.emplace_back([&] {
                together.arrive_and_wait();
                try {
                    // Adds one only for a match. A wrong `false` would leave the sum below 32, so
                    // the last check also catches an answer that was neither a match nor a
                    // postponement.
                    verified += server::verifyPassword(hash, "secret");
                } catch (const server::Postponement&) {
                    ++postponed;
                }
            });
    }
    EXPECT_GT(postponed, 0);
    EXPECT_GT(verified, 0);
    EXPECT_EQ(verified + postponed, kCallers);
}

} // namespace
} // namespace orvane::test
