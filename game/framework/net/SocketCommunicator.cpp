/*
 * Carries requests and replies between the game and one SocketClient. sendMessage() encrypts a
 * body, caches a clone of the frame and queues the original; update(), scheduled while a client
 * exists, takes one received frame per call, settles its cached request, then decrypts, inflates
 * and hands on the text. After that it polls the client's state, which leads to onConnected() or
 * onClosed(). Both directions share cipher_, so its result has to be used and cleared before the
 * next message.
 */
#include "game/framework/net/SocketCommunicator.h"

#include "game/account/login/LoginModel.h"
#include "game/framework/data/Settings.h"
#include "game/framework/net/ICommListener.h"
#include "game/framework/net/MessageIds.h"
#include "game/framework/net/SocketClient.h"
#include "game/framework/ui/LayerWaiting.h"
#include "game/framework/utils/Compression.h"
#include "game/framework/utils/StringFormat.h"

#include <cstring>

namespace orvane {
namespace {

using State = SocketClient::State;

constexpr float kHeartbeatSeconds = 5;
constexpr int kMaxHeartbeatMisses = 3;
constexpr float kRequestTimeOutSeconds = 18;
constexpr int kMaxReconnectAttempts = 3;

constexpr const char* kUpdateKey = "SocketCommunicator::update";
constexpr const char* kHeartbeatKey = "SocketCommunicator::heartbeat";
constexpr const char* kTimeOutKey = "SocketCommunicator::msgTimeOut";

} // namespace

SocketCommunicator::SocketCommunicator() : cipher_(std::make_unique<TEACrypt>(Settings::current().teaKey)) {}

SocketCommunicator::~SocketCommunicator() {
    clear();
}

// Heartbeats carry serial 0 and are neither cached nor timed. The state is read before the push:
// on a closed client the queued frame is lost when reconnection() replaces it, and the cached
// clone is what remains. A request made while still connecting starts no timeout.
void SocketCommunicator::sendMessage(int id, const char* json) {
    const bool isRequest = id != msg::Heartbeat;
    cipher_->encrypt(json, static_cast<unsigned>(std::strlen(json)));
    std::unique_ptr<Message> frame =
        Message::createMessage(cipher_->getBuffer(), cipher_->getBufferSize(), id, isRequest ? nextSerial() : 0);
    cipher_->clear();

    if (isRequest) MQ_addMessage(id, frame->clone());
    const State state = client_ ? client_->getConnectState() : State::Closed;
    if (client_) client_->pushSendMessage(std::move(frame));

    if (isRequest && state == State::Closed) reconnection();
    if (isRequest && state == State::Connected) startMsgTimeOut();
}

// Counts on for as long as the game runs: a new login brings a new token, within which the server keeps serials apart.
std::uint32_t SocketCommunicator::nextSerial() {
    // Skips 0 when the counter wraps, since heartbeats use it: 4294967295 is followed by 1.
    if (++lastSerial_ == 0) ++lastSerial_;
    return lastSerial_;
}

bool SocketCommunicator::isBusy() const {
    if (!client_) return false;
    // connected_ lags behind the client until update() has run onConnected(), so both must agree.
    const bool settled = connected_ && client_->getConnectState() == State::Connected;
    const bool awaitsReply = heartbeatMisses_ > 0 || scheduler().isScheduled(this, kTimeOutKey);
    return !settled || awaitsReply || client_->hasReceivedMessage();
}

// --- The connection ---

void SocketCommunicator::startSocket() {
    // reconnection() calls stopSocket() first, so it arrives here without a client and this
    // clear() cannot wipe its attempt count or the cached requests.
    if (client_) clear();
    const tagServerParam& server = *LoginModel::getInstance()->getServerParam();
    client_ = std::make_unique<SocketClient>();
    client_->startSocket(server.ip, StringFormat::toInt(server.port));
    scheduler().schedule(this, kUpdateKey, [this] { update(); });
}

void SocketCommunicator::stopSocket() {
    client_.reset();
    connected_ = false;
    scheduler().unschedule(this, kUpdateKey);
    closeHeartbeat(); // left running, its misses would end the next connection
}

void SocketCommunicator::clear() {
    stopSocket();
    closeMsgTimeOut();
    clearMsgCache();
    reconnectAllowed_ = true;
    reconnectAttempts_ = 0;
    heartbeatMisses_ = 0;
}

void SocketCommunicator::update() {
    // The frame is owned here, so it outlives the client if a listener stops the connection during
    // dispatch.
    if (const std::unique_ptr<Message> frame = client_->popReceivedMessage()) dispatch(*frame);
    if (!client_) return; // a listener ended the connection

    const State state = client_->getConnectState();
    if (state == State::Closed) onClosed();
    // Tests the copy taken above, because onClosed() may have destroyed or replaced the client.
    if (state == State::Connected && !connected_) onConnected();
}

void SocketCommunicator::dispatch(const Message& frame) {
    // A frame of whatever id proves the peer alive, not just a heartbeat's answer.
    heartbeatMisses_ = 0;
    const int id = frame.id();
    if (id == msg::Heartbeat) return;
    // Settled before the listeners run, so that one sending the same id again does not lose its
    // new request. A reply with an empty body counts as an answer too.
    MQ_removeMessage(id);

    cipher_->decrypt(frame.body().data(), static_cast<unsigned>(frame.body().size()));
    const std::string json = inflateBytes(cipher_->result());
    cipher_->clear();
    if (json.empty()) return;

    recvMessage(id, json.c_str());
    if (id == msg::ResendRequests) sendMsgCache();
}

void SocketCommunicator::onConnected() {
    LayerWaiting::hideWaiting();
    connected_ = true;
    reconnectAllowed_ = false;
    reconnectAttempts_ = 0;
    startHeartbeat();
    onNetworkStateChanged(enLocalState::SocketConnected, "");
}

// An established connection that drops is let go silently: the next request brings it back.
void SocketCommunicator::onClosed() {
    if (reconnectAllowed_)
        reconnection();
    else
        stopSocket();
}

// With the limit at 3, attempts 1 to 3 open a socket and the fourth call gives up and reports it.
// The count then returns to 0, so a later request starts a fresh round. Cached requests survive
// either way.
void SocketCommunicator::reconnection() {
    closeMsgTimeOut();
    stopSocket();
    reconnectAllowed_ = ++reconnectAttempts_ <= kMaxReconnectAttempts;
    if (reconnectAllowed_) {
        LayerWaiting::showWaiting();
        startSocket();
    } else {
        LayerWaiting::hideWaiting();
        reconnectAttempts_ = 0;
        onNetworkStateChanged(enLocalState::ReconnectGivenUp, "");
    }
}

// --- The request cache ---

void SocketCommunicator::MQ_addMessage(int id, std::unique_ptr<Message> request) {
    requestCache_[id] = std::move(request);
    LayerWaiting::showWaiting();
}

void SocketCommunicator::MQ_removeMessage(int id) {
    requestCache_.erase(id);
    // While other requests wait, the overlay and the running timeout stay.
    if (!requestCache_.empty()) return;
    closeMsgTimeOut();
    LayerWaiting::hideWaiting();
}

void SocketCommunicator::sendMsgCache() {
    if (!client_ || requestCache_.empty()) return;
    // Sends clones, so the cache can serve another resend. The order is by ascending id, not by
    // the time of sending.
    for (const auto& [id, request] : requestCache_)
        client_->pushSendMessage(request->clone());
    LayerWaiting::showWaiting();
    startMsgTimeOut();
}

void SocketCommunicator::clearMsgCache() {
    requestCache_.clear();
}

// --- Timers ---

void SocketCommunicator::startHeartbeat() {
    heartbeatMisses_ = 0;
    scheduler().schedule(
        this, kHeartbeatKey, [this] { heartbeat(); }, kHeartbeatSeconds);
}

void SocketCommunicator::closeHeartbeat() {
    scheduler().unschedule(this, kHeartbeatKey);
}

void SocketCommunicator::heartbeat() {
    // Without a received frame, ticks 1 to 3 each send a heartbeat and the fourth drops the
    // connection.
    if (++heartbeatMisses_ > kMaxHeartbeatMisses)
        stopSocket();
    else
        sendMessage(msg::Heartbeat, "");
}

void SocketCommunicator::startMsgTimeOut() {
    // Restarting makes the time count from the latest request, not the first one waiting.
    closeMsgTimeOut();
    scheduler().scheduleOnce(
        this, kTimeOutKey, [this] { msgTimeOut(); }, kRequestTimeOutSeconds);
}

void SocketCommunicator::closeMsgTimeOut() {
    scheduler().unschedule(this, kTimeOutKey);
}

// The player gets the screen back; the requests stay cached in case the server asks for them again.
void SocketCommunicator::msgTimeOut() {
    if (!requestCache_.empty()) LayerWaiting::hideWaiting();
}

} // namespace orvane
