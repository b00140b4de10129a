#pragma once

#include "host/OverlaySlot.h"

namespace orvane::host {

// The desktop's ad service: plays a short trailer of the game itself. Each call is answered by exactly one result.
// Owned by the activity.
class AdPlayer {
public:
    void preload();
    void play();

private:
    OverlaySlot video_;
};

} // namespace orvane::host
