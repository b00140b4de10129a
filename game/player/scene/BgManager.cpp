/*
 * Keeps borrowed pointers to the background layers by type and shakes them all together, counting
 * the running shakes so that they do not overlap.
 */
#include "game/player/scene/BgManager.h"

namespace orvane {
namespace {

// The moves add up to zero on both axes and last 0.18 seconds in all.
Action* shake() {
    return act::sequence(act::moveBy(0.05f, {10, -10}), act::moveBy(0.05f, {-20, 20}), act::moveBy(0.02f, {10, -10}),
                         act::moveBy(0.02f, {6, -6}), act::moveBy(0.02f, {-12, 12}), act::moveBy(0.02f, {6, -6}));
}

} // namespace

void BgManager::registerBgLayer(enBG_TYPE type, Layer* layer) {
    if (layer) layers_[type] = layer;
}

Layer* BgManager::getBgLayer(enBG_TYPE type) const {
    const auto found = layers_.find(type);
    return found == layers_.end() ? nullptr : found->second;
}

void BgManager::shakeScreen() {
    if (layersShaking_ > 0) return;
    for (const auto& entry : layers_) {
        Layer* layer = entry.second;
        ++layersShaking_;
        layer->runAction(
            act::sequence(shake(), act::place(layer->getPosition()), act::call([this] { --layersShaking_; })));
    }
}

} // namespace orvane
