/*
 * Draws a vertical scroll bar from two strips, each made of two caps and a stretched middle. The
 * track is laid out once, while the thumb is resized and moved as the owner reports scrolling.
 * Both setters work from the node's content height, so initScrollBar() has to run first. Placing
 * the thumb also depends on its length, so a new length shows correctly only after the next
 * position call.
 */
#include "game/commerce/cards/CustomScrollBar.h"

#include "engine/ui/ImageView.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr const char* kTrackCap = "Image/ScrollViewBar/img_tanchukuang2_huatiao2_1.png";
constexpr const char* kTrackMiddle = "Image/ScrollViewBar/img_tanchukuang2_huatiao2_2.png";
constexpr const char* kThumbCap = "Image/ScrollViewBar/img_tanchukuang2_huatiao1_1.png";
constexpr const char* kThumbMiddle = "Image/ScrollViewBar/img_tanchukuang2_huatiao1_2.png";

constexpr float kWidth = 18;
constexpr float kCapLength = 9;
constexpr float kTrackMiddleLength = 9;
constexpr float kThumbMiddleLength = 3;
constexpr float kTrackX = 5;
constexpr float kThumbX = 5.5f;
constexpr float kTrackTopInset = 4;
constexpr float kTrackBottomInset = 5;
constexpr float kHalfTurn = 180;

} // namespace

void CustomScrollBar::initScrollBar(float height) {
    setContentSize({kWidth, height});

    const Strip track = addStrip(kTrackCap, kTrackMiddle);
    track.top->setPosition({kTrackX, height - kTrackTopInset});
    track.body->setPosition({kTrackX, height / 2});
    // Only the middle stretches, so the caps keep their shape. At height 200 it has to cover 200 -
    // 18 = 182, a scale of about 20.2 for a picture 9 long.
    track.body->setScaleY((height - 2 * kCapLength) / kTrackMiddleLength);
    track.bottom->setPosition({kTrackX, kTrackBottomInset});

    thumb_ = addStrip(kThumbCap, kThumbMiddle);
    setScrollBarLengthPercent(1);
    setScrollBarPercentY(0);
}

CustomScrollBar::Strip CustomScrollBar::addStrip(const char* cap, const char* middle) {
    const Strip strip{ImageView::create(cap), ImageView::create(middle), ImageView::create(cap)};
    // One cap picture serves both ends: the lower one is the upper one turned upside down.
    strip.bottom->setRotation(kHalfTurn);
    for (ImageView* image : {strip.top, strip.body, strip.bottom})
        addChild(image);
    return strip;
}

void CustomScrollBar::setScrollBarLengthPercent(float fraction) {
    thumbLength_ = std::clamp(fraction, 0.f, 1.f) * getContentSize().height;
    thumb_.body->setScaleY((thumbLength_ - 2 * kCapLength) / kThumbMiddleLength);
}

// The y axis points up, so the percentage is inverted: travel is the height of the thumb's lower
// end above the bar's bottom. With a bar of 200 and a thumb of 100, 0 percent gives travel 100 and
// puts the top cap at 191, and 100 percent gives travel 0 and puts the bottom cap at 9.
// Percentages outside 0 to 100, as when a list is pulled past its end, stop at the ends.
void CustomScrollBar::setScrollBarPercentY(float percent) {
    const float travel = std::clamp(1 - percent / 100, 0.f, 1.f) * (getContentSize().height - thumbLength_);
    thumb_.top->setPosition({kThumbX, travel + thumbLength_ - kCapLength});
    thumb_.body->setPosition({kThumbX, travel + thumbLength_ / 2});
    thumb_.bottom->setPosition({kThumbX, travel + kCapLength});
}

} // namespace orvane
