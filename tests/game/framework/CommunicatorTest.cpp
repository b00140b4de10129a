/*
 * These tests run the game's socket and HTTP clients against servers on the local machine and
 * check what is sent, what listeners hear and when the waiting overlay blocks the screen. Real
 * network time and game time are kept apart: waiting for bytes runs frames of zero length, while
 * time-outs and heartbeats are reached by letting game time elapse. The socket side encrypts and
 * frames its replies as the client expects them and unpacks requests the same way. A recorder
 * notes message ids and connection states in one list, in order of arrival.
 */
#include "game/account/login/LoginModel.h"
#include "game/framework/Controller.h"
#include "game/framework/net/HttpCommunicator.h"
#include "game/framework/net/Message.h"
#include "game/framework/ui/LayerWaiting.h"
#include "game/framework/utils/Compression.h"
#include "game/framework/utils/SystemUtils.h"
#include "tests/game/framework/LoopbackPeer.h"
#include "tests/game/framework/ModuleStage.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackHttp.h"

#include <atomic>

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_view_literals;

constexpr const char* kSuccess = R"({"result":1})";

// Writes down what it hears: message ids and connection states.
struct Recorder final : ICommListener {
    // The id is noted for every message heard, but accepted grows only if the reply passes
    // accept(), so a refusal is heard and not counted.
    void onRecvMessage(int id, const char* json) override {
        heard.push_back(id);
        if (accept(json)) ++accepted;
    }
    void onNetworkStateChanged(enLocalState state, const char* text) override {
        ICommListener::onNetworkStateChanged(state, text);
        heard.push_back(static_cast<int>(state));
    }

    std::vector<int> heard;
    int accepted = 0;
};

class Communicating : public ModuleStage {
protected:
    // Runs frames that take no game time.
    bool spinUntil(const std::function<bool()>& condition) {
        // The zero step delivers what has arrived without moving timers, so a slow machine cannot
        // trigger a heartbeat or a time-out while waiting.
        return eventually([&] { return director.step(0), condition(); });
    }
    // Looks at the last entry only. When several messages are served, wait for the last of them.
    bool hears(int id) {
        return spinUntil([&] { return !listener.heard.empty() && listener.heard.back() == id; });
    }

    Recorder listener;
};

class GameSocket : public Communicating {
protected:
    // The port is fixed here although nobody listens on it yet, which is what the test of a
    // refused connection needs.
    GameSocket() {
        LoginModel::getInstance()->setServerParam({.ip = "127.0.0.1", .port = std::to_string(server.port())});
        socket.addListener(&listener);
    }

    // The server has to listen before the client dials, or the attempt is refused.
    void connect() {
        server.listen();
        socket.startSocket();
        acceptConnection();
    }

    // Waits until the client reports the connection (4098) and then forgets it, so tests see just
    // what follows. A failed ASSERT leaves this helper but not the calling test.
    void acceptConnection() {
        ASSERT_TRUE(server.accept());
        ASSERT_TRUE(hears(4098));
        listener.heard.clear();
    }

    // Encrypts the bytes as they are and frames them. Replies are normally compressed first, which
    // serve() adds; calling this directly makes an unreadable or empty body possible.
    void serveBytes(int id, const std::string& bytes) {
        cipher.encrypt(bytes.data(), bytes.size());
        const auto reply = Message::createMessage(cipher.getBuffer(), cipher.getBufferSize(), id);
        server.write({reply->data(), static_cast<std::size_t>(reply->datalength())});
    }
    void serve(int id, const std::string& json = kSuccess) { serveBytes(id, deflateBytes(json)); }

    // As "id:text".
    std::string nextRequest() {
        // A frame shorter than the header means that none came. Request bodies are encrypted but,
        // unlike replies, not compressed.
        const std::string bytes = server.readFrame();
        if (bytes.size() < Message::kHeaderSize) return "nothing";
        const Message request(bytes);
        cipher.decrypt(request.body().data(), request.body().size());
        return std::to_string(request.id()) + ":" + cipher.getBuffer();
    }

    LoopbackPeer server;
    TEACrypt cipher{Settings::current().teaKey};
    SocketCommunicator& socket = *SocketCommunicator::getInstance();
};

TEST_F(GameSocket, OverlayBlocksTheScreenUntilEveryRequestIsAnswered) {
    connect();
    addButton({0, 0, 100, 100});
    socket.sendMessage(11002, R"({"level":1})");
    socket.sendMessage(12007, "");
    EXPECT_EQ(nextRequest(), R"(11002:{"level":1})");
    EXPECT_EQ(nextRequest(), "12007:");

    serve(11002);
    // A message nobody asked for must not count as the answer to 12007. Hearing it also shows that
    // the earlier reply to 11002 has been handled.
    serve(20000);
    ASSERT_TRUE(hears(20000));
    tap({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(socket.isBusy());

    // A refusal is an answer too: it frees the screen and its text is shown, but the recorder does
    // not accept it, so accepted stays at 2.
    serve(12007, R"({"result":0,"msg":"金币不足"})");
    ASSERT_TRUE(hears(12007));
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(socket.isBusy());
    EXPECT_EQ(listener.accepted, 2);
    EXPECT_THAT(texts(), ElementsAre("金币不足"));
}

TEST_F(GameSocket, BrokenRepliesAndThrowingListenersHarmNobody) {
    struct Clumsy final : ICommListener {
        void onRecvMessage(int, const char* json) override { Reply(json).root().value()["result"].asInt(); }
    } clumsy;
    // Takes the recorder out and adds it again behind the throwing listener, so it hears 11004
    // only if the exception is contained.
    socket.removeListener(&listener);
    socket.addListener(&clumsy);
    socket.addListener(&listener);
    connect();

    socket.sendMessage(11002, "");
    // The first body cannot be decompressed and the second is not JSON, so neither reaches a
    // listener. The third is valid JSON but an array, which makes the clumsy listener throw. The
    // unreadable answer still ends the wait for 11002.
    serveBytes(11002, "not a zlib stream");
    serve(11003, "<html>");
    serve(11004, "[1, 2]");
    ASSERT_TRUE(hears(11004));
    EXPECT_THAT(listener.heard, ElementsAre(11004));
    EXPECT_FALSE(LayerWaiting::isShown());
}

TEST_F(GameSocket, DropIsSilentAndTheNextRequestReconnectsAndIsResentOnce) {
    connect();
    socket.sendMessage(12007, "old");
    // A second request with the same id replaces the first one, so just "new" is sent again later.
    socket.sendMessage(12007, "new");
    server.hangUp();
    ASSERT_TRUE(spinUntil([&] { return !socket.isConnected(); }));
    EXPECT_THAT(listener.heard, IsEmpty());

    socket.sendMessage(11002, "up");
    // The new connection is up, but the request is held back until the server asks for the open
    // ones.
    acceptConnection();
    EXPECT_FALSE(server.hasUnreadBytes());

    serve(msg::ResendRequests);
    ASSERT_TRUE(hears(msg::ResendRequests));
    // The open requests go out by ascending id and not in the order they were made, each of them
    // once.
    EXPECT_EQ(nextRequest(), "11002:up");
    EXPECT_EQ(nextRequest(), "12007:new");
    EXPECT_FALSE(server.hasUnreadBytes());
    EXPECT_TRUE(LayerWaiting::isShown());
}

TEST_F(GameSocket, RequestsAreNumberedAndResentUnderTheirOwnNumbers) {
    connect();
    socket.sendMessage(12007, "b");
    socket.sendMessage(11002, "a");
    // Lets the first heartbeat, due after 5 seconds, follow the two requests.
    elapse(5.5);
    const auto nextFrame = [&] { return Message(server.readFrame()); };
    const Message first = nextFrame(), second = nextFrame(), heartbeat = nextFrame();
    EXPECT_NE(first.serial(), 0u);
    EXPECT_EQ(second.serial(), first.serial() + 1);
    ASSERT_EQ(heartbeat.id(), msg::Heartbeat);
    // The text contains zero bytes, so the sv suffix is needed to keep its full length; a plain
    // literal would end at the first of them.
    EXPECT_EQ(std::string_view(heartbeat.data(), Message::kHeaderSize),
              "\x4E\x25\x26\x30\x09\0\0\0\0\0\0\0\x05\0\0\0\x01"sv);

    serve(msg::ResendRequests);
    ASSERT_TRUE(hears(msg::ResendRequests));
    const Message resentA = nextFrame(), resentB = nextFrame();
    // 11002 was made second and goes out first, yet it keeps its own number.
    EXPECT_EQ(std::pair(resentA.id(), resentA.serial()), std::pair(11002, second.serial()));
    EXPECT_EQ(std::pair(resentB.id(), resentB.serial()), std::pair(12007, first.serial()));
}

TEST_F(GameSocket, RefusedConnectionIsGivenUpOnce) {
    socket.startSocket();
    ASSERT_TRUE(hears(4099));
    // Half a minute brings no second report, so the client does not go on trying by itself.
    elapse(30);
    EXPECT_THAT(listener.heard, ElementsAre(4099));
    EXPECT_FALSE(LayerWaiting::isShown());
}

TEST_F(GameSocket, UnansweredRequestFreesTheScreenAfter18Seconds) {
    connect();
    socket.sendMessage(11002, "");
    elapse(17.5);
    EXPECT_TRUE(LayerWaiting::isShown());
    elapse(1);
    EXPECT_FALSE(LayerWaiting::isShown());
}

TEST_F(GameSocket, SilentServerGetsThreeHeartbeatsAndIsDropped) {
    connect();
    elapse(5.5);
    EXPECT_EQ(nextRequest(), "1:");
    // Answers the first heartbeat, so the count of unanswered ones starts at zero before the loop.
    serveBytes(msg::Heartbeat, "");
    ASSERT_TRUE(spinUntil([&] { return !socket.isBusy(); }));

    for (int beat = 0; beat < 3; ++beat) {
        elapse(5);
        EXPECT_EQ(nextRequest(), "1:");
    }
    EXPECT_TRUE(socket.isConnected());
    // The fourth tick after the last answer sends nothing and drops the connection, and listeners
    // are not told.
    elapse(5);
    EXPECT_EQ(nextRequest(), "nothing");
    EXPECT_THAT(listener.heard, IsEmpty());
}

TEST_F(GameSocket, StoppedConnectionsHeartbeatDoesNotKillTheNext) {
    connect();
    // By now the heartbeats at 5, 10 and 15 seconds are unanswered and the fourth tick is due at
    // 20, within the step of 2 below.
    elapse(19);
    socket.stopSocket();
    director.step(0);

    // The old heartbeat's fourth tick would fall into the new connection's first frame.
    socket.startSocket();
    director.step(2);
    acceptConnection();
    EXPECT_TRUE(socket.isConnected());
}

class CentralServer : public Communicating {
protected:
    // Starts a server whose first answers are errors.
    void failTimes(int failures) {
        server.Post("/orvaneU8/game/regUser",
                    [this, failures](const httplib::Request& request, httplib::Response& response) {
                        body = request.body;
                        // With failures = 2, requests 1 and 2 get 503 and the third gets 200. The
                        // counter is atomic because the handler runs on the server's thread.
                        response.status = ++requests > failures ? 200 : 503;
                        response.body = kSuccess;
                    });
        server.start();
        // The override file points the client at this server, so it must be written before a
        // request is sent.
        Files::writeAtomically(saves.path("ip.txt"), server.address() + "|test");
        http.addListener(&listener);
    }

    std::atomic<int> requests = 0;
    std::string body;
    LoopbackHttp server;
    HttpCommunicator& http = *HttpCommunicator::getInstance();
};

TEST_F(CentralServer, ThirdTryGetsThrough) {
    failTimes(2);
    http.sendHttpRegisterMsg(msg::Register, R"({"name":"a&b=c"})");
    EXPECT_TRUE(LayerWaiting::isShown());
    ASSERT_TRUE(hears(msg::Register));
    EXPECT_EQ(requests, 3);
    // The JSON is sent as it is, so & and = inside it are not escaped.
    EXPECT_EQ(body, R"(data={"name":"a&b=c"})");
    EXPECT_FALSE(LayerWaiting::isShown());
}

TEST_F(CentralServer, ThirdFailureOpensTheErrorBox) {
    failTimes(3);
    http.sendHttpRegisterMsg(msg::Register, "{}");
    // 4097 comes after the third failure, and no fourth attempt follows.
    ASSERT_TRUE(hears(4097));
    EXPECT_EQ(requests, 3);
    EXPECT_FALSE(http.isBusy() || LayerWaiting::isShown());
    EXPECT_THAT(texts(), Contains("网络链接错误"));
}

TEST_F(CentralServer, OverrideFileNeedsASecondPiece) {
    // Without a part after a | the file is ignored and the configured server stays in use.
    Files::writeAtomically(saves.path("ip.txt"), "example.test");
    EXPECT_EQ(SystemUtils::getCentralServer(), Settings::current().centralServer);
}

} // namespace
} // namespace orvane::test
