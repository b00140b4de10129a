/*
 * Keeps one overlay in a singleton's reference and puts it on top of the running scene. That
 * reference alone decides whether an overlay counts as shown, so a second show does nothing, and
 * the overlay's own timer ends in the same hide as a caller's.
 */
#include "game/framework/ui/LayerWaiting.h"

#include "game/framework/ui/NodeHelpers.h"
#include "game/framework/ui/ZOrder.h"
#include "game/framework/utils/Singleton.h"

namespace orvane {
namespace {

constexpr int kVeilOpacity = 85;
constexpr float kVeilFadeSeconds = 5;
constexpr float kSpinnerFadeSeconds = 1.5f;
constexpr float kLongestWaitSeconds = 45;

// A singleton, so that the overlay is released with the application and not after the engine.
struct ShownOverlay : Singleton<ShownOverlay> {
    RefPtr<LayerWaiting> layer;
};

} // namespace

void LayerWaiting::showWaiting() {
    if (isShown() || !runningScene()) return;
    LayerWaiting* overlay = create();
    ShownOverlay::getInstance()->layer = overlay;
    runningScene()->addChild(overlay, zorder::kTopmost);
}

void LayerWaiting::hideWaiting() {
    // The reference is emptied before the removal, so isShown is already false while the overlay
    // leaves; the temporary keeps the overlay alive until removeFromParent has returned.
    if (isShown()) std::exchange(ShownOverlay::getInstance()->layer, nullptr)->removeFromParent();
}

bool LayerWaiting::isShown() {
    // hasInstance comes first, so merely asking does not reach for the singleton before an overlay
    // was ever shown.
    return ShownOverlay::hasInstance() && ShownOverlay::getInstance()->layer;
}

bool LayerWaiting::init() {
    setName("LayerWaiting");
    initUI();
    return ColorLayer::init();
}

void LayerWaiting::initUI() {
    spinner_ = loopingEffect("loading_s");
    spinner_->setPosition(visibleOrigin() + visibleSize().center());
    addChild(spinner_);

    swallowTouches(this);
    scheduleOnce("LayerWaiting::timerKillWaiting", timerKillWaiting, kLongestWaitSeconds);
}

void LayerWaiting::onEnter() {
    ColorLayer::onEnter();
    // Both fades start from clear each time the layer enters. After 1.5 s the spinner is full
    // while the veil has reached only about 25 of its 85.
    setOpacity(0);
    runAction(act::fadeTo(kVeilFadeSeconds, kVeilOpacity));
    spinner_->setOpacity(0);
    spinner_->runAction(act::fadeIn(kSpinnerFadeSeconds));
}

} // namespace orvane
