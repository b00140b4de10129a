#pragma once

#include "engine/scene/Director.h"

namespace orvane::host {

// Holds one of the host's own screens above the game. The screen removes itself when it is done, or goes with this.
class OverlaySlot {
public:
    OverlaySlot() = default;
    OverlaySlot(const OverlaySlot&) = delete;
    OverlaySlot& operator=(const OverlaySlot&) = delete;
    ~OverlaySlot() { clear(); }

    bool isShowing() const { return screen_ && screen_->getParent(); }

    void show(engine::Node* screen) {
        clear();
        screen_ = screen;
        engine::Director::getInstance()->getOverlay()->addChild(screen);
    }

    void clear() {
        if (isShowing()) screen_->removeFromParent();
        screen_.reset();
    }

private:
    engine::RefPtr<engine::Node> screen_;
};

} // namespace orvane::host
