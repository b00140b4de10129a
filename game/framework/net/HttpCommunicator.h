#pragma once

#include "game/framework/net/AbstractCommunicator.h"
#include "game/framework/utils/Singleton.h"

#include <map>
#include <string>

namespace engine {
struct HttpResponse;
}

namespace orvane {

// Requests to the central account server: form POSTs keyed by message id, tried three times. Their replies reach the
// listeners just as the game server's do.
class HttpCommunicator : public AbstractCommunicator, public Singleton<HttpCommunicator> {
public:
    ~HttpCommunicator() override;

    using AbstractCommunicator::sendMessage;
    void sendMessage(int id, const char* json, const char* url, bool showWaiting);

    // Each of these shows the busy overlay.
    void sendHttpLoginMsg(int id, const char* json);
    void sendHttpRegisterMsg(int id, const char* json);
    void sendHttpTryGameMsg(int id, const char* json);
    void sendHttpModifyPwdMsg(int id, const char* json);
    void sendHttpAtivateMsg(int id, const char* json);
    void sendGetZoneListMsg(int id, const char* json);

    // True while a request waits for its reply.
    bool isBusy() const;

private:
    struct HTTPRequestMessage {
        std::string url;
        std::string body;
        int tries = 1;
    };

    void post(int id, const HTTPRequestMessage& request);
    void onHttpResponse(const engine::HttpResponse& response);
    void giveUp(int id);

    std::map<int, HTTPRequestMessage> pending_;
};

} // namespace orvane
