#include "game/framework/net/SocketClient.h"

#include "engine/core/Clock.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace orvane {
namespace {

constexpr int kConnectTimeoutMs = 6000;
constexpr int kNoTimeout = -1;
constexpr int kMaxPort = 65535;
constexpr long kRetryPauseMicroseconds = 50;

int getErrno() {
    return errno;
}

void sleepThread(long microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

bool isWorthRetrying(int error) {
    return error == EAGAIN || error == EINTR || error == EINPROGRESS || error == ENOBUFS;
}

} // namespace

// --- The main thread ---

void SocketClient::startSocket(const std::string& host, int port) {
    if (state_ != State::Closed || sendThread_.joinable() || !resolve(host, port)) return;
    stopSignal_ = eventfd(0, EFD_CLOEXEC);
    if (stopSignal_ < 0) return;

    state_ = State::MustConnect;
    connectDeadlineMs_ = engine::Clock::nowMilliseconds() + kConnectTimeoutMs;
    try {
        sendThread_ = std::thread(ThreadSendMessage, this);
        receiveThread_ = std::thread(ThreadReceiveMessage, this);
    } catch (const std::system_error&) {
        clear();
    }
}

bool SocketClient::resolve(const std::string& host, int port) {
    if (host.empty() || port <= 0 || port > kMaxPort) return false;
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;

    const bool usable = found->ai_family == AF_INET || found->ai_family == AF_INET6;
    if (usable) {
        addressLength_ = found->ai_addrlen;
        std::memcpy(&address_, found->ai_addr, addressLength_);
    }
    freeaddrinfo(found);
    return usable;
}

void SocketClient::clear() {
    stopThreads();
    closeSocket();
    sendQueue_.clear();
    receivedQueue_.clear();
}

void SocketClient::stopThreads() {
    requestStop();
    if (receiveThread_.joinable()) receiveThread_.join();
    if (sendThread_.joinable()) sendThread_.join();
}

void SocketClient::closeSocket() {
    state_ = State::Closed;
    for (int* descriptor : {&socket_, &stopSignal_})
        if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
}

// The send thread waits as long in real time. Where the game's clock runs faster, as in a test, this comes first, so
// that a connection is given up after the same time of play on every machine.
SocketClient::State SocketClient::getConnectState() {
    const State state = state_;
    const bool isWaiting = state == State::MustConnect || state == State::Connecting;
    if (isWaiting && engine::Clock::nowMilliseconds() >= connectDeadlineMs_) requestStop();
    return state_;
}

void SocketClient::pushSendMessage(std::unique_ptr<Message> frame) {
    const std::lock_guard lock(mutex_);
    sendQueue_.push_back(std::move(frame));
    wake_.notify_all();
}

std::unique_ptr<Message> SocketClient::popReceivedMessage() {
    const std::lock_guard lock(mutex_);
    if (receivedQueue_.empty()) return nullptr;
    std::unique_ptr<Message> frame = std::move(receivedQueue_.front());
    receivedQueue_.pop_front();
    return frame;
}

bool SocketClient::hasReceivedMessage() const {
    const std::lock_guard lock(mutex_);
    return !receivedQueue_.empty();
}

// --- Any thread ---

void SocketClient::requestStop() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    state_ = State::Closed;
    wake_.notify_all();
    if (stopSignal_ >= 0) eventfd_write(stopSignal_, 1);
}

// The socket's events; none after the time-out, an error of the wait, or a stop.
short SocketClient::waitFor(short events, int timeoutMs) const {
    pollfd watched[] = {{socket_, events, 0}, {stopSignal_, POLLIN, 0}};
    while (poll(watched, std::size(watched), timeoutMs) < 0)
        if (getErrno() != EINTR) return 0;
    return watched[1].revents ? 0 : watched[0].revents;
}

// --- The send thread ---

void SocketClient::threadSend() {
    if (connectSocket()) {
        markConnected();
        while (stageNextFrame() && sendStaged()) {
        }
    }
    requestStop();
}

bool SocketClient::connectSocket() {
    State expected = State::MustConnect;
    if (!state_.compare_exchange_strong(expected, State::Connecting)) return false;

    socket_ = socket(address_.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return false;
    // Requests are small and the player waits for each, so none is held back for the sake of the next.
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address_), addressLength_) == 0) return true;
    if (const int failure = getErrno(); failure != EINPROGRESS && failure != EINTR) return false;
    if (!(waitFor(POLLOUT, kConnectTimeoutMs) & POLLOUT)) return false;

    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

void SocketClient::markConnected() {
    const std::lock_guard lock(mutex_);
    if (!stopping_) state_ = State::Connected;
    wake_.notify_all();
}

// Waits for a frame and moves it into the send buffer. False at the stop, and for a frame that does not fit.
bool SocketClient::stageNextFrame() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !sendQueue_.empty(); });
    if (stopping_) return false;

    const Message& frame = *sendQueue_.front();
    sendBuffer_.clear();
    if (frame.datalength() > sendBuffer_.remaining()) return false;
    sendBuffer_.put(frame.data(), 0, frame.datalength());
    sendBuffer_.flip();
    sendQueue_.pop_front();
    return true;
}

// Writes all of the staged frame, however many pieces the socket takes it in.
bool SocketClient::sendStaged() {
    while (sendBuffer_.remaining() > 0) {
        if (!waitFor(POLLOUT, kNoTimeout)) return false;
        const int position = sendBuffer_.getPosition();
        const ssize_t sent = send(socket_, sendBuffer_.getBuffer() + position, sendBuffer_.remaining(), MSG_NOSIGNAL);
        if (sent >= 0)
            sendBuffer_.setPosition(position + static_cast<int>(sent));
        else if (isWorthRetrying(getErrno()))
            sleepThread(kRetryPauseMicroseconds); // short of buffers, a socket still polls as writable
        else
            return false;
    }
    return true;
}

// --- The receive thread ---

void SocketClient::threadReceive() {
    if (!waitUntilConnected()) return;
    while (receiveSome()) {
    }
    requestStop();
}

bool SocketClient::waitUntilConnected() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || state_ == State::Connected; });
    return !stopping_;
}

// Reads what has arrived and queues the frames it completes. False when the connection is over.
bool SocketClient::receiveSome() {
    const short events = waitFor(POLLIN | POLLPRI, kNoTimeout);
    if (!events || (events & POLLPRI)) return false;

    const int position = receiveBuffer_.getPosition();
    const ssize_t received = recv(socket_, receiveBuffer_.getBuffer() + position, receiveBuffer_.remaining(), 0);
    if (received <= 0) return received < 0 && isWorthRetrying(getErrno());

    receiveBuffer_.setPosition(position + static_cast<int>(received));
    receiveBuffer_.flip();
    while (std::unique_ptr<Message> frame = Message::cut(receiveBuffer_)) {
        const std::lock_guard lock(mutex_);
        receivedQueue_.push_back(std::move(frame));
    }
    const bool broken = Message::peek(receiveBuffer_) == Message::Next::Broken;
    receiveBuffer_.compact();
    return !broken && receiveBuffer_.remaining() > 0;
}

} // namespace orvane
