/*
 * Swallows touches and, if so set, closes when one ends. The removal is scheduled, so the layer
 * does not leave its parent inside its own touch handler.
 */
#include "game/framework/ui/ModalLayer.h"

#include "game/framework/ui/NodeHelpers.h"

namespace orvane {

bool ModalLayer::init() {
    swallowTouches(this, [this] {
        // Read at each tap, so the option can be set after init.
        if (closesOnTap_) dispose();
    });
    return ColorLayer::init();
}

void ModalLayer::dispose() {
    scheduleOnce("ModalLayer::callBackDispose", [this] { callBackDispose(); });
}

void ModalLayer::callBackDispose() {
    removeFromParent();
}

} // namespace orvane
