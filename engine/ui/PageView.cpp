/*
 * Slides equally wide pages past the view: page n sits n widths along, less the scrolled distance.
 * Drags, the wheel and settling go through scrollToPage, which picks the page, starts the slide
 * and reports a change. current_ may point past the last page while pages are being replaced;
 * getCurrentPageIndex clamps it on reading, and layOut stores the clamped value.
 */
#include "engine/ui/PageView.h"

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.35f;
constexpr float kFlickSpeed = 500;

} // namespace

void PageView::addPage(Widget* page) {
    if (!page) return;
    page->setAnchorPoint(anchor::kBottomLeft);
    page->setContentSize(getContentSize());
    addChild(page);
    pages_.push_back(page);
    // A slide under way keeps its scrolled distance; otherwise the view goes to the wanted page,
    // which may just have been added back.
    if (isScrolling())
        placeContent();
    else
        reposition(startOf(current_));
    requestLayout();
}

void PageView::removeAllPages() {
    // Ends because each removal reaches onChildRemoved, which shortens pages_.
    while (!pages_.empty())
        removeChild(pages_.back());
}

void PageView::onChildRemoved(Node* child) {
    if (std::erase(pages_, child) > 0) requestLayout();
}

void PageView::onContentSizeChanged() {
    Scroller::onContentSizeChanged();
    for (Widget* page : pages_)
        page->setContentSize(getContentSize());
    requestLayout();
}

void PageView::layOut() {
    current_ = getCurrentPageIndex();
    reposition(isScrolling() ? getScrolled() : startOf(current_));
}

Widget* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

void PageView::placeContent() {
    for (int index = 0; index < getPageCount(); ++index)
        getPage(index)->setPosition(startOf(index) - getScrolled(), 0);
}

void PageView::scrollToPage(int index) {
    const int previous = getCurrentPageIndex();
    current_ = index;
    // Reads the index back clamped: 9 becomes 4 when there are five pages.
    current_ = getCurrentPageIndex();
    scrollTo(startOf(current_), kTurnSeconds);
    // A copy, so that the handler may replace itself while it runs.
    const TurnHandler handler = turnHandler_;
    if (handler && current_ != previous) handler(this);
}

void PageView::onReleased(float speed) {
    const float pulled = getScrolled() - startOf(getCurrentPageIndex());
    const bool flicked = std::abs(speed) >= kFlickSpeed;
    // A flick turns the page only in the direction already pulled, so flicking back stays. A slow
    // drag in a view 400 wide needs 100 at the default share.
    const bool turns = flicked ? speed * pulled > 0 : std::abs(pulled) >= turnDistance_ * getContentSize().width;
    const int step = pulled > 0 ? 1 : -1;
    scrollToPage(getCurrentPageIndex() + (turns ? step : 0));
}

void PageView::onWheel(float notches) {
    if (!isScrolling()) scrollToPage(getCurrentPageIndex() + (notches < 0 ? 1 : -1));
}

void PageView::copyProperties(const Node& source) {
    Scroller::copyProperties(source);
    const auto* view = dynamic_cast<const PageView*>(&source);
    if (!view) return;
    turnHandler_ = view->turnHandler_;
    turnDistance_ = view->turnDistance_;
}

} // namespace engine
