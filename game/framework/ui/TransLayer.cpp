/*
 * Makes the layer a translucent black before the base class initialises.
 */
#include "game/framework/ui/TransLayer.h"

namespace orvane {

bool TransLayer::init() {
    setColor(colors::kBlack);
    setOpacity(kDimOpacity);
    return ColorLayer::init();
}

} // namespace orvane
