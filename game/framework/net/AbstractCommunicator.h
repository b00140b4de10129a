#pragma once

#include "game/framework/utils/ListenerList.h"

namespace orvane {

class ICommListener;
enum class enLocalState;

// The listener registry and the dispatch that the socket and HTTP communicators share. Main thread only.
class AbstractCommunicator {
public:
    virtual ~AbstractCommunicator();

    virtual void addListener(ICommListener* listener);
    virtual void removeListener(ICommListener* listener);

    // Offers the text to every listener in registration order, unless it is not JSON.
    virtual void recvMessage(int id, const char* json);
    virtual void onNetworkStateChanged(enLocalState state, const char* text);
    virtual void sendMessage(int id, const char* json);

protected:
    AbstractCommunicator();

private:
    ListenerList<ICommListener> listeners_;
};

} // namespace orvane
