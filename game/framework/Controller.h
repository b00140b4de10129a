#pragma once

#include "game/framework/net/ICommListener.h"
#include "game/framework/net/MessageIds.h"
#include "game/framework/net/SocketCommunicator.h"
#include "game/framework/utils/Singleton.h"

namespace orvane {

// The base of a feature's link to the game server: a singleton that hears every message from its creation on.
template <class T, Lifetime kLifetime = Lifetime::Process>
class Controller : public ICommListener, public Singleton<T, kLifetime> {
protected:
    Controller() { SocketCommunicator::getInstance()->addListener(this); }
    virtual ~Controller() = default;

    // A request with an empty body.
    static void send(int id) { SocketCommunicator::getInstance()->sendMessage(id, ""); }

    // send(msg::HeroLevelUp, {{"pedestalType", type}, {"level", 10}})
    static void send(int id, const JsonObject& body) {
        SocketCommunicator::getInstance()->sendMessage(id, body.toText().c_str());
    }
};

} // namespace orvane
