#pragma once

#include "game/framework/net/JsonObject.h"
#include "game/framework/net/Reply.h"
#include "game/framework/utils/ListenerList.h"

namespace orvane {

// The connection events that listeners hear.
enum class enLocalState {
    HttpFailed = 4097,       // an HTTP request failed on its last try
    SocketConnected = 4098,  // also after a reconnection
    ReconnectGivenUp = 4099, // the game server cannot be reached
};

// The interface of every controller. It hears all messages of the communicators it is added to and picks its own by id.
class ICommListener : public Listener {
public:
    virtual void onRecvMessage(int id, const char* json) = 0;

    // By default a failed HTTP request opens the network-error box, and the other states are ignored.
    virtual void onNetworkStateChanged(enLocalState state, const char* text);

    // When the reply's "result" is not success, shows its "msg" as a toast and returns true.
    virtual bool throwException(JsonView reply);

protected:
    ~ICommListener() = default;

    // Parses a reply and checks it with throwException(); the result is true only for a successful one:
    //     if (const Reply reply = accept(json)) RoleModel::getInstance()->onLevelUp(reply.data());
    Reply accept(const char* json);
};

} // namespace orvane
