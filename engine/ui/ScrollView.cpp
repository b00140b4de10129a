/*
 * Moves one inner container inside the view. The scrolled distance, counted from the top or left
 * end, is the state from which placeContent derives the position and getScrolledPercent the
 * percentage. Reading or setting the percentage finishes a pending layout first, because that may
 * change the range.
 */
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollView::ScrollView() : Scroller(Direction::Vertical), inner_(Panel::create()) {
    addProtectedChild(inner_);
    setChildContainer(inner_);
}

Node* ScrollView::getInnerContainer() {
    layOutIfNeeded();
    return inner_;
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    // Kept unclamped for later resizes: a wanted 300 becomes 400 in a view of 400, and 300 again
    // once the view shrinks to 200.
    wantedInnerSize_ = size;
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    reposition(getScrolled());
}

void ScrollView::onContentSizeChanged() {
    Scroller::onContentSizeChanged();
    requestLayout();
    setInnerContainerSize(wantedInnerSize_);
}

float ScrollView::getScrollRange() const {
    const Size inner = inner_->getContentSize();
    const Size view = getContentSize();
    return std::max(0.f, isVertical() ? inner.height - view.height : inner.width - view.width);
}

void ScrollView::placeContent() {
    const float top = getContentSize().height - inner_->getContentSize().height;
    // With a view 400 high and content of 1000, top is -600, so y runs from -600 at the start to 0
    // after scrolling 600.
    inner_->setPosition(isVertical() ? Vec2{0, top + getScrolled()} : Vec2{-getScrolled(), top});
}

void ScrollView::onScrolled() {
    const ScrollHandler handler = scrollHandler_;
    // The copy lets the handler replace itself; the flag drops reports of movements made while it
    // runs.
    if (!handler || std::exchange(reporting_, true)) return;
    handler(this);
    reporting_ = false;
}

float ScrollView::getScrolledPercent() {
    layOutIfNeeded();
    const float range = getScrollRange();
    return range > 0 ? std::clamp(getScrolled() / range, 0.f, 1.f) * kEndPercent : 0;
}

void ScrollView::scrollToPercent(float percent, float seconds, bool slowDown) {
    layOutIfNeeded();
    // A caller's 0 / 0 means the top.
    const float share = percent > 0 ? std::min(percent / kEndPercent, 1.f) : 0;
    scrollTo(getScrollRange() * share, seconds, slowDown ? Ease::QuartOut : Ease::Linear);
}

void ScrollView::copyProperties(const Node& source) {
    Scroller::copyProperties(source);
    const auto* view = dynamic_cast<const ScrollView*>(&source);
    if (!view) return;
    scrollHandler_ = view->scrollHandler_;
    // Passes on the wanted size, so that it is clamped to this view and not to the source's.
    setInnerContainerSize(view->wantedInnerSize_);
}

} // namespace engine
