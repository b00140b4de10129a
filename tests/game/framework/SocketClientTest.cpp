/*
 * Runs a SocketClient against a LoopbackPeer over real loopback TCP, and checks framing, queued
 * sending, shutdown and failed connections. The client works on its own threads, so the tests poll
 * its state with eventually() while they move the peer step by step. Most tests begin with
 * connect(), which opens the port, starts the client and returns once both ends are connected.
 * Frames then leave through pushSendMessage() and arrive through popReceivedMessage().
 */
#include "game/framework/net/SocketClient.h"

#include "tests/game/framework/LoopbackPeer.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace orvane::test {
namespace {

using State = SocketClient::State;
using namespace std::chrono_literals;

std::unique_ptr<Message> frame(int id, const std::string& body) {
    return Message::createMessage(body.data(), static_cast<int>(body.size()), id);
}

// The expected bytes come from Message itself, so these tests check the transport and not the
// layout of the header.
std::string wire(int id, const std::string& body) {
    const auto message = frame(id, body);
    return {message->data(), static_cast<std::size_t>(message->datalength())};
}

class SocketClientTest : public testing::Test {
protected:
    // A failed ASSERT leaves only this helper, and the test that called it goes on.
    void connect() {
        peer.listen();
        client.startSocket("127.0.0.1", peer.port());
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(reaches(State::Connected));
    }

    bool reaches(State state) {
        return eventually([&] { return client.getConnectState() == state; });
    }

    std::string nextBody() {
        if (!eventually([&] { return client.hasReceivedMessage(); })) return "nothing arrived";
        return std::string(client.popReceivedMessage()->body());
    }

    // Absence cannot be awaited, so this gives the client 20 ms to deliver something too early. A
    // slow machine can hide a fault here but not invent one.
    bool staysEmpty() {
        std::this_thread::sleep_for(20ms);
        return !client.hasReceivedMessage();
    }

    // Declared before the client and so destroyed after it: the client shuts down while the peer's
    // sockets are still open.
    LoopbackPeer peer;
    SocketClient client;
};

TEST_F(SocketClientTest, CutsFramesHoweverTheStreamIsSplit) {
    connect();
    const std::string third = wire(3, "split three ways");
    // The cut after 10 bytes falls inside the length field, which starts at offset 9, so a single
    // byte of it has arrived.
    peer.write(wire(1, "one") + wire(2, "two") + third.substr(0, 10));
    EXPECT_EQ(nextBody(), "one");
    EXPECT_EQ(nextBody(), "two");

    peer.write(third.substr(10, 12));
    EXPECT_TRUE(staysEmpty());
    peer.write(third.substr(22));
    EXPECT_EQ(nextBody(), "split three ways");

    const std::string largest(Message::kMaxFrameSize - Message::kHeaderSize, 'x');
    peer.write(wire(4, largest));
    EXPECT_EQ(nextBody(), largest);
    EXPECT_EQ(client.getConnectState(), State::Connected);
}

TEST_F(SocketClientTest, KeepsTheStreamIntactWhileThePeerStalls) {
    connect();
    constexpr int kFrames = 150; // far more than the socket's buffers hold
    const auto body = [](int id) { return std::string(60000, static_cast<char>(id)); };
    for (int id = 0; id < kFrames; ++id)
        client.pushSendMessage(frame(id, body(id)));
    // The bodies come to 9 MB. The pause lets the sender fill the buffers and stall before the
    // peer starts to read.
    std::this_thread::sleep_for(50ms);

    for (int id = 0; id < kFrames; ++id)
        ASSERT_TRUE(peer.readFrame() == wire(id, body(id))) << "frame " << id;
}

TEST_F(SocketClientTest, SendsWhatWasQueuedBeforeItConnected) {
    client.pushSendMessage(frame(7, "early"));
    connect();
    EXPECT_EQ(peer.readFrame(), wire(7, "early"));
}

TEST_F(SocketClientTest, EndsAtOnceThoughThePeerNeverReads) {
    connect();
    for (int id = 0; id < 150; ++id)
        client.pushSendMessage(frame(id, std::string(60000, 'x')));
    std::this_thread::sleep_for(20ms);

    // The sender is likely to be stuck on a full socket by now, so clear() has to end it without
    // the peer's help.
    const auto start = std::chrono::steady_clock::now();
    client.clear();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
    EXPECT_FALSE(client.isNetAvailable());
}

TEST_F(SocketClientTest, ClosesWhenThePeerDoesButKeepsItsLastWords) {
    connect();
    peer.write(wire(1, "bye"));
    peer.hangUp();
    EXPECT_TRUE(reaches(State::Closed));
    // The frame is popped after the state has become Closed, so closing must not empty the receive
    // queue.
    EXPECT_EQ(nextBody(), "bye");
}

TEST_F(SocketClientTest, ClosesOnAFrameTooLargeToSend) {
    connect();
    // The body alone uses up the limit, and the header takes the frame over it.
    client.pushSendMessage(frame(1, std::string(Message::kMaxFrameSize, 'x')));
    EXPECT_TRUE(reaches(State::Closed));
}

TEST_F(SocketClientTest, ClosesOnALengthThatNoFrameCanHave) {
    peer.listen();
    // The length includes the 4-byte id, so 3 is too small to be true.
    for (const int length : {3, 65568, 65530, -1}) {
        SocketClient victim;
        victim.startSocket("127.0.0.1", peer.port());
        ASSERT_TRUE(peer.accept());

        std::string stream = wire(1, std::string(Message::kMaxFrameSize, 'x'));
        stream.replace(9, 4, ByteBuffer::intToByte(length).data(), 4);
        peer.write(stream);
        EXPECT_TRUE(eventually([&] { return !victim.isNetAvailable(); })) << length;
        EXPECT_FALSE(victim.hasReceivedMessage()) << length;
    }
}

TEST_F(SocketClientTest, ClosesWhenItsThreadsCannotStart) {
    pthread_attr_t usual, impossible;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&impossible);
    // No address space has room for a stack of 2^60 bytes, so creating a thread with this
    // attribute fails.
    pthread_attr_setstacksize(&impossible, std::size_t{1} << 60);
    peer.listen();

    ASSERT_EQ(pthread_setattr_default_np(&impossible), 0);
    client.startSocket("127.0.0.1", peer.port());
    // The default holds for the whole process. Left in place, it would keep later tests from
    // starting threads too.
    pthread_setattr_default_np(&usual);
    EXPECT_EQ(client.getConnectState(), State::Closed);

    pthread_attr_destroy(&impossible);
    pthread_attr_destroy(&usual);
}

TEST_F(SocketClientTest, NeverReportsAConnectionThatCannotBeMade) {
    const std::pair<const char*, int> unreachable[] = {
        {"127.0.0.1", peer.port()}, // refused
        {"fe80::1", 80},            // fails at once: a link-local address needs an interface
        {"255.255.255.255", 80},
        {"", 80},
        {"127.0.0.1", 0},
        {"not a host name", 80},
    };
    for (const auto& [host, port] : unreachable) {
        SocketClient attempt;
        attempt.startSocket(host, port);
        bool connected = false;
        EXPECT_TRUE(eventually([&] {
            // The flag gathers the state over all polls, so a brief Connected before the failure
            // counts as well.
            connected |= attempt.getConnectState() == State::Connected;
            return !attempt.isNetAvailable();
        })) << host;
        EXPECT_FALSE(connected) << host;
    }
}

} // namespace
} // namespace orvane::test
