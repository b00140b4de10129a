/*
 * Passes incoming messages and network state changes on to the registered listeners. A message
 * must first parse as JSON, and each listener then handles it inside its own try block, so one
 * that throws a standard exception does not keep it from the others.
 */
#include "game/framework/net/AbstractCommunicator.h"

#include "engine/core/Log.h"
#include "game/framework/net/ICommListener.h"

namespace orvane {

AbstractCommunicator::AbstractCommunicator() = default;
AbstractCommunicator::~AbstractCommunicator() = default;

void AbstractCommunicator::addListener(ICommListener* listener) {
    listeners_.add(listener);
}
void AbstractCommunicator::removeListener(ICommListener* listener) {
    listeners_.remove(listener);
}

void AbstractCommunicator::recvMessage(int id, const char* json) {
    // The Reply built here serves only as a test; listeners receive the original text.
    if (!json || !Reply(json)) return;
    listeners_.forEach([&](ICommListener& listener) {
        try {
            listener.onRecvMessage(id, json);
        } catch (const std::exception& error) {
            // A message of an unforeseen shape costs its own effect, never the game.
            engine::logError("AbstractCommunicator", "message " + std::to_string(id) + " not handled: " + error.what());
        }
    });
}

void AbstractCommunicator::onNetworkStateChanged(enLocalState state, const char* text) {
    // The text goes through as given, without the null and JSON test of recvMessage.
    listeners_.forEach([&](ICommListener& listener) { listener.onNetworkStateChanged(state, text); });
}

// Does nothing here; a communicator that sends has to override it.
void AbstractCommunicator::sendMessage(int, const char*) {}

} // namespace orvane
