#pragma once

#include "game/framework/net/ByteBuffer.h"
#include "game/framework/net/Message.h"

#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orvane {

// One TCP connection that moves whole frames: a send thread connects and writes, a receive thread reads and cuts.
// The main thread sees only the two queues and the state. SocketCommunicator owns one per connection; every failure
// closes it silently, and for good.
class SocketClient {
public:
    enum class State { Connected, MustConnect, Connecting, Closed };

    SocketClient() = default;
    ~SocketClient() { clear(); }

    // Resolves the host and starts the threads. Call it once.
    void startSocket(const std::string& host, int port);
    // Ends the connection without waiting for the peer, and drops every queued frame.
    void clear();

    void pushSendMessage(std::unique_ptr<Message> frame);
    // The oldest received frame, or null.
    std::unique_ptr<Message> popReceivedMessage();
    bool hasReceivedMessage() const;

    // Also gives up a connection that has not come about within its time, on the game's clock.
    State getConnectState();
    bool isNetAvailable() const { return state_ != State::Closed; }

private:
    bool resolve(const std::string& host, int port);
    void requestStop();
    void stopThreads();
    void closeSocket();
    short waitFor(short events, int timeoutMs) const;

    static void ThreadSendMessage(SocketClient* client) { client->threadSend(); }
    static void ThreadReceiveMessage(SocketClient* client) { client->threadReceive(); }

    void threadSend();
    bool connectSocket();
    void markConnected();
    bool stageNextFrame();
    bool sendStaged();

    void threadReceive();
    bool waitUntilConnected();
    bool receiveSome();

    std::atomic<State> state_ = State::Closed;
    std::int64_t connectDeadlineMs_ = 0; // the main thread's
    sockaddr_storage address_{};
    socklen_t addressLength_ = 0;
    int socket_ = -1;
    int stopSignal_ = -1; // turns readable at the stop, which ends both threads' waits for the socket at once

    ByteBuffer sendBuffer_{Message::kMaxFrameSize};    // the send thread's: what is left of the frame being written
    ByteBuffer receiveBuffer_{Message::kMaxFrameSize}; // the receive thread's: the start of an incomplete frame

    mutable std::mutex mutex_; // guards the queues and stopping_; never held across a socket call
    std::condition_variable wake_;
    std::deque<std::unique_ptr<Message>> sendQueue_;
    std::deque<std::unique_ptr<Message>> receivedQueue_;
    bool stopping_ = false;

    std::thread sendThread_;
    std::thread receiveThread_;
};

} // namespace orvane
