/*
 * Turns touches and wheel notches into one distance along an axis. A touch is watched, held once a
 * widget passes it on, and becomes a drag that follow applies; release then hands the measured
 * speed to onReleased, which glides or settles through scrollTo. Drags and timed motions go
 * through moveTo, which places the content and calls onScrolled, while reposition places it
 * silently. A timed motion runs on sensor_ under kMotionTag, so a new one replaces the old.
 */
#include "engine/ui/Scroller.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kOverpullResistance = 0.35f;
constexpr float kSpeedSmoothing = 0.5f;
constexpr float kSlowestFling = 120;
constexpr float kFastestFling = 6000;
constexpr float kGlideSeconds = 1.3f;
constexpr float kSettleSeconds = 0.3f;
// Ease::QuartOut starts at this multiple of its average speed.
constexpr float kGlideStartFactor = 4;
constexpr float kWheelStep = 110;
constexpr int kMotionTag = 1;
constexpr std::string_view kSpeedKey = "Scroller::measureSpeed";

} // namespace

Scroller::Scroller(Direction direction) : sensor_(Node::create()), direction_(direction) {
    setClippingEnabled(true);
    setTouchEnabled(true);
    addProtectedChild(sensor_, kFrontZ);
    sensor_->addTouchListener({
        .began = [this](const Touch& touch) { return watch(touch); },
        .moved = [this](const Touch& touch) { follow(touch); },
        .ended = [this](const Touch&) { release(); },
        .cancelled = [this](const Touch&) { release(); },
        .wheel =
            [this](float notches) {
                // The range read next depends on a finished layout.
                layOutIfNeeded();
                if (!acceptsScrolling() || getScrollRange() <= 0) return false;
                onWheel(notches);
                return true;
            },
    });
}

void Scroller::setDirection(Direction direction) {
    if (std::exchange(direction_, direction) == direction) return;
    requestLayout();
    // A distance along the old axis means nothing on the new one.
    reposition(0);
}

bool Scroller::isScrolling() const {
    return gesture_ == Gesture::Dragged || sensor_->getActionByTag(kMotionTag);
}

void Scroller::onContentSizeChanged() {
    Panel::onContentSizeChanged();
    sensor_->setContentSize(getContentSize());
}

bool Scroller::watch(const Touch& touch) {
    gesture_ = acceptsScrolling() && hitTest(touch.location) ? Gesture::Watched : Gesture::None;
    grip_ = touch.location;
    return gesture_ == Gesture::Watched;
}

// Acts on the first event passed on, as later ones find the gesture no longer Watched. It stops a
// running motion at once, and the same event may already start the drag.
void Scroller::onTouchIntercepted(TouchEventType type, const Touch& touch) {
    if (gesture_ != Gesture::Watched || (type != TouchEventType::Began && type != TouchEventType::Moved)) return;
    gesture_ = Gesture::Held;
    speed_ = 0;
    sensor_->stopActionByTag(kMotionTag);
    layOutIfNeeded();
    follow(touch);
}

void Scroller::follow(const Touch& touch) {
    const Vec2 pull = convertToNodeSpace(touch.location) - convertToNodeSpace(grip_);
    const float along = isVertical() ? pull.y : -pull.x;
    // The grip stays at the first touch until a drag begins, so short moves add up to the
    // threshold.
    if (gesture_ == Gesture::Held && pull.length() >= kDragThreshold) {
        const float across = isVertical() ? pull.x : pull.y;
        gesture_ = std::abs(along) >= std::abs(across) && getScrollRange() > 0 ? Gesture::Dragged : Gesture::Crossed;
        if (gesture_ == Gesture::Dragged) beginDrag();
    }
    if (gesture_ != Gesture::Dragged) return;

    grip_ = touch.location;
    // Undoes the resistance, adds the movement and resists again. At -35 the unresisted distance
    // is -100; a movement of -20 makes it -120, and the content goes to -42.
    const float overpull = scrolled_ - clamped(scrolled_);
    const float unresisted = clamped(scrolled_) + overpull / kOverpullResistance + along;
    moveTo(std::lerp(clamped(unresisted), unresisted, kOverpullResistance));
}

void Scroller::beginDrag() {
    for (const TouchListener* claimant : Director::getInstance()->getTouchDispatcher().getClaimants()) {
        auto* widget = dynamic_cast<Widget*>(claimant->getNode());
        if (widget && widget->isDescendantOf(this)) widget->abandonPress();
    }
    // Otherwise the first measurement would include movement from before this drag.
    scrolledLastFrame_ = scrolled_;
    sensor_->schedule(kSpeedKey, [this](float seconds) { measureSpeed(seconds); });
}

void Scroller::measureSpeed(float seconds) {
    // A frame without duration is skipped, and its movement counts in the next one.
    if (seconds <= 0) return;
    const float latest = (scrolled_ - std::exchange(scrolledLastFrame_, scrolled_)) / seconds;
    speed_ = std::clamp(std::lerp(speed_, latest, kSpeedSmoothing), -kFastestFling, kFastestFling);
}

void Scroller::release() {
    sensor_->unschedule(kSpeedKey);
    // Cleared first, so that isScrolling below reports only a timed motion.
    const Gesture gesture = std::exchange(gesture_, Gesture::None);
    if (gesture == Gesture::Dragged) return onReleased(speed_);
    // A scroll that began during a mere press, as when a row asks to be shown, is left to run.
    if (!isScrolling()) settle();
}

void Scroller::settle() {
    scrollTo(scrolled_, kSettleSeconds);
}

void Scroller::onReleased(float speed) {
    if (std::abs(speed) < kSlowestFling || scrolled_ != clamped(scrolled_)) return settle();
    // To start at the finger's speed, a glide of 1.3 s covers speed * 1.3 / 4, which is 390 at
    // 1200. If an end cuts that to 100, the time shrinks to 4 * 100 / 1200, about 0.33 s, and the
    // starting speed still matches.
    const float target = clamped(scrolled_ + speed * kGlideSeconds / kGlideStartFactor);
    scrollTo(target, std::max(kSettleSeconds, kGlideStartFactor * (target - scrolled_) / speed));
}

void Scroller::onWheel(float notches) {
    // Notches during a glide add to its destination, so two quick ones of -1 from 0 lead to 220.
    scrollTo((isScrolling() ? destination_ : scrolled_) - notches * kWheelStep, kSettleSeconds);
}

void Scroller::scrollTo(float distance, float seconds, Ease curve) {
    sensor_->stopActionByTag(kMotionTag);
    destination_ = clamped(distance);
    if (seconds <= 0 || destination_ == scrolled_) return moveTo(destination_);
    // The destination is clamped at each step because the range may change during the motion.
    const auto step = [this, from = scrolled_](float progress) {
        moveTo(std::lerp(from, clamped(destination_), progress));
    };
    sensor_->runAction(act::ease(curve, act::tween(seconds, step)), kMotionTag);
}

void Scroller::moveTo(float distance) {
    if (std::exchange(scrolled_, distance) == distance) return;
    placeContent();
    onScrolled();
}

void Scroller::reposition(float distance) {
    scrolled_ = clamped(distance);
    placeContent();
}

void Scroller::onExit() {
    sensor_->unschedule(kSpeedKey);
    // Whatever motion is cut short, the content comes back at rest.
    scrolled_ = clamped(sensor_->getActionByTag(kMotionTag) ? destination_ : scrolled_);
    // Only after the line above, which needs the running motion to choose the destination.
    sensor_->stopActionByTag(kMotionTag);
    gesture_ = Gesture::None;
    requestLayout();
    Panel::onExit();
}

void Scroller::copyProperties(const Node& source) {
    Panel::copyProperties(source);
    if (const auto* scroller = dynamic_cast<const Scroller*>(&source)) setDirection(scroller->direction_);
}

} // namespace engine
