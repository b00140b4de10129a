/*
 * Plays the countdown once and reports its end. The listener is set in init(), before onEnter()
 * starts the animation; on completion the layer disposes of itself and calls the callback, if
 * there is one.
 */
#include "game/events/arena/LayerCountDown.h"

namespace orvane {
namespace {

constexpr int kNumbersZ = 14;

} // namespace

bool LayerCountDown::init() {
    if (!ModalLayer::init()) return false;
    numbers_ = addArmature(this, "Ani_Brevikjingjichang_daojishi", visibleOrigin() + visibleSize().center(), kNumbersZ);
    numbers_->setCompleteListener([this] {
        dispose();
        if (onEnd_) onEnd_();
    });
    return true;
}

void LayerCountDown::onEnter() {
    ModalLayer::onEnter();
    numbers_->playWithIndex(0, Armature::Once);
}

} // namespace orvane
