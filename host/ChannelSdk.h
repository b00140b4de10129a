#pragma once

#include "engine/io/HostObject.h"
#include "host/OverlaySlot.h"

#include <string>

namespace orvane {
class JsonView;
}

namespace orvane::host {

// The host's half of the channel SDK: answers the module's bridge messages with the sign-in and pay dialogs.
// Owned by the activity.
class ChannelSdk {
public:
    ChannelSdk();

private:
    void receive(const std::string& text);
    void login();
    void logout();
    void pay(JsonView order);

    engine::HostObject bridge_;
    OverlaySlot dialog_;
    bool announced_ = false;
};

} // namespace orvane::host
