/*
 * Sends a running server malformed, impossible or stalled traffic over its game and HTTP ports.
 * Wrong values must be refused and leave the player as before, while broken frames may cost the
 * sender its own connection but nobody else's. Ordinary requests made during or after the bad ones
 * show that the server goes on serving. The last test mutates nearly right requests for each route
 * the server has.
 */
#include "game/framework/utils/JsonText.h"
#include "server/rules/Features.h"
#include "tests/server/ServerFixture.h"

#include <httplib.h>

#include <random>

namespace orvane::test {
namespace {

using BadInput = ServerFixture;

constexpr int kLengthOffset = 9;

TEST_F(BadInput, WrongValuesAreRefusedAndChangeNothing) {
    WireClient& client = enter({.gold = 1e6});
    // The whole login payload is kept and compared at the end, so even a partial change by a
    // refused request shows up.
    const Json::Value before = client.payload;

    // The values are spliced in as raw text, since NaN is not JSON and 1e999 is beyond a double.
    for (const char* value :
         {"-1", "0", "1.5", "1e300", "1e999", "NaN", "99999999999", "\"1\"", "true", "null", "[1]"}) {
        client.sendText(msg::HeroLevelUp, R"({"pedestalType": 0, "levelNumber": )" + std::string(value) + "}");
        EXPECT_TRUE(client.await(msg::HeroLevelUp).refused()) << value;
    }
    // The 60000 open brackets could exhaust the stack of a parser that recurses without a depth
    // limit.
    for (const std::string& text : {std::string(), std::string("{"), std::string("[]"), std::string(60000, '[')}) {
        client.sendText(msg::FightSettlement, text);
        EXPECT_TRUE(client.await(msg::FightSettlement).refused()) << text.substr(0, 2);
    }
    for (const double tapGold : {-1.0, 1e300})
        EXPECT_TRUE(client.request(msg::FightSettlement, wonWave(10001, 1).set("num", tapGold)).refused());

    // The last byte of a well-formed frame is overwritten, so the frame is complete but its
    // content is spoiled; the refusal must still come on the same connection.
    std::string brokenCipher = WireClient::frame(msg::DamageRefresh, "");
    brokenCipher.back() = 5;
    client.sendBytes(brokenCipher);
    EXPECT_TRUE(client.await(msg::DamageRefresh).refused());
    EXPECT_EQ(client.logInRole().data(), before);
}

TEST_F(BadInput, AnImpossibleLengthClosesOnlyThatConnection) {
    WireClient& bystander = enter();
    std::deque<WireClient> offenders;
    for (const int length : {3, -1, 65540}) {
        std::string frame = WireClient::frame(msg::Heartbeat, "") + std::string(65536, 'x');
        offenders.emplace_back(server).sendBytes(
            frame.replace(kLengthOffset, 4, ByteBuffer::intToByte(length).data(), 4));
    }
    for (WireClient& offender : offenders)
        EXPECT_TRUE(offender.awaitClose());
    EXPECT_TRUE(bystander.request(msg::DamageRefresh).ok());
}

TEST_F(BadInput, PeersThatStallOrNeverReadHoldNobodyUp) {
    std::deque<WireClient> stalled;
    // The two ports are passed in swapped order, so the client's game connection goes to the HTTP
    // port and leaves half a request line there.
    for (int i = 0; i < 200; ++i)
        stalled.emplace_back(server.gamePort(), server.httpPort()).sendBytes("POST /orv");
    stalled.emplace_back(server).sendBytes(WireClient::frame(msg::Heartbeat, "").substr(0, 10));

    // This client reads nothing while 500 lines of at least 40,000 characters pile up to some 20
    // million, and the server has to drop it in the end.
    WireClient& deaf = enter();
    server.withWorld([&](server::World& world) {
        std::string noise;
        while (noise.size() < 40'000)
            noise += server::randomToken();
        for (int i = 0; i < 500; ++i)
            world.send(deaf.userId, msg::ChatLine, noise);
    });
    httplib::Client hurried("127.0.0.1", server.httpPort());
    hurried.set_read_timeout(std::chrono::seconds(4));
    EXPECT_TRUE(hurried.Get("/orvaneU8/game/notice"));
    EXPECT_TRUE(enter().request(msg::DamageRefresh).ok());
    EXPECT_TRUE(deaf.awaitClose());
}

TEST_F(BadInput, OddHttpRequestsAreTurnedAway) {
    httplib::Client http("127.0.0.1", server.httpPort());
    const std::string login = "/orvaneU8/game/login", notice = "/orvaneU8/game/notice";
    for (const char* body : {"", "{}", "data=", "data=[", "data=7", R"(data={"appID": "1"})"})
        EXPECT_TRUE(WireReply{parseJson(http.Post(login, body, "text/plain")->body).value()}.refused()) << body;
    EXPECT_EQ(http.Post(login, std::string(9000, ' '), "text/plain")->status, 413);
    EXPECT_EQ(http.Post(login, {{"Transfer-Encoding", "chunked"}}, "", "text/plain")->status, 400);
    httplib::Headers endless;
    for (int i = 0; i < 100; ++i)
        endless.emplace("Padding", std::string(1000, 'x'));
    EXPECT_FALSE(http.Get(notice, endless));
    EXPECT_EQ(http.Get("/orvaneU8/game/updates/../world.db")->status, 404);
    // The answers to these ranges are not checked; what counts is that the plain request after
    // them still succeeds.
    for (const char* range : {"bytes=0-1,99999-", "bytes=9-2", "bytes=99999999999999999999-", "bytes=-"})
        http.Get(notice, {{"Range", range}});
    EXPECT_EQ(http.Get(notice)->status, 200);
}

// Every request that has a rule, with bodies that are nearly right; and frames with random bytes changed.
TEST_F(BadInput, MutatedRequestsLeaveTheServerServing) {
    const std::string samples[] = {
        writeJson(wonWave(10001, 1).value()),
        R"({"pedestalType":1,"levelNumber":10,"skinType":2,"id":1,"code":"ORVANE","nickName":"观星者"})",
        R"({"templateId":30101,"inlay":[30101,-1,-1,-1,-1,-1],"goodsId":101001,"idx":1,"type":1,"mailId":-1})",
        R"({"strengquipList":[[1,5]],"decomequipList":[1],"wearequipDict":{"1":1},"characterId":100001,"flag":1})",
    };
    // The fixed seed gives the same mutations on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Makes 0 to 3 changes, so some requests go out as they are. The text must not be empty, as
    // its size is a divisor; a frame has its header even without a body. An empty alphabet means
    // any byte value.
    const auto mutated = [&](std::string text, std::string_view alphabet) {
        for (unsigned changes = random() % 4; changes > 0; --changes)
            text[random() % text.size()] = alphabet.empty() ? char(random()) : alphabet[random() % alphabet.size()];
        return text;
    };

    WireClient& client = enter({.gold = 1e9, .diamonds = 100'000});
    for (const auto& [id, route] : server::allRules().routes) {
        for (int round = 0; round < 24; ++round) {
            client.sendText(id, mutated(samples[round % std::size(samples)], "-0199e\"[]{},\xFF"));
            const WireReply reply = client.await(id);
            EXPECT_TRUE(reply.ok() || reply.refused()) << id;
        }
    }
    for (int round = 0; round < 200; ++round) {
        // A damaged frame may have ended the connection, so each round connects and logs in again
        // first.
        client.disconnect();
        ASSERT_TRUE(client.logInRole().ok());
        client.sendBytes(mutated(WireClient::frame(msg::FightSettlement, round % 2 ? samples[0] : ""), {}));
    }
    EXPECT_TRUE(enterAgain().request(msg::DamageRefresh).ok());
}

} // namespace
} // namespace orvane::test
