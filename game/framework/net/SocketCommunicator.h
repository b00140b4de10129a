#pragma once

#include "game/framework/net/AbstractCommunicator.h"
#include "game/framework/utils/Singleton.h"

#include <cstdint>
#include <map>
#include <memory>

namespace orvane {

class Message;
class SocketClient;
class TEACrypt;

// All traffic with the game server. Keeps a copy of each request until its reply arrives, shows the busy overlay
// meanwhile, beats the heart, reconnects, and dispatches one received message per frame.
class SocketCommunicator : public AbstractCommunicator, public Singleton<SocketCommunicator> {
public:
    SocketCommunicator();
    ~SocketCommunicator() override;

    // Sends a request; with no connection it starts a reconnection, and the request waits for the server's resend call.
    void sendMessage(int id, const char* json) override;

    // Connects to the server chosen in LoginModel.
    void startSocket();
    // Drops the connection silently and keeps the cached requests.
    void stopSocket();
    // Drops the connection and forgets every request.
    void clear();

    bool isConnected() const { return connected_; }
    // True while further frames will bring something without the clock moving: a connection is being made, a frame
    // waits to be written or dispatched, or a request or heartbeat on this connection is still unanswered.
    bool isBusy() const;

private:
    std::uint32_t nextSerial();
    void update();
    void dispatch(const Message& frame);
    void onConnected();
    void onClosed();
    void reconnection();

    void MQ_addMessage(int id, std::unique_ptr<Message> request);
    void MQ_removeMessage(int id);
    void sendMsgCache();
    void clearMsgCache();

    void startHeartbeat();
    void closeHeartbeat();
    void heartbeat();
    void startMsgTimeOut();
    void closeMsgTimeOut();
    void msgTimeOut();

    std::unique_ptr<SocketClient> client_;
    std::unique_ptr<TEACrypt> cipher_;
    std::map<int, std::unique_ptr<Message>> requestCache_; // the newest request of each id
    int reconnectAttempts_ = 0;
    int heartbeatMisses_ = 0; // ticks since the last received frame
    bool connected_ = false;
    bool reconnectAllowed_ = true;
    std::uint32_t lastSerial_ = 0; // of the last request sent; a resent copy keeps its own
};

} // namespace orvane
