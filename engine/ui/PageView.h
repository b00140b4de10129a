#pragma once

#include "engine/ui/Scroller.h"

namespace engine {

// Pages side by side, turned by a swipe or the wheel. A child that is not a page stays put.
// A view that is emptied and refilled stays on its page, or on the last one if there are fewer now.
class PageView : public Scroller {
public:
    // Called as soon as another page is chosen, while it slides in.
    using TurnHandler = std::function<void(PageView* sender)>;

    static PageView* create() { return make<PageView>(); }
    PageView() : Scroller(Direction::Horizontal) {}

    // The page is given the view's size.
    void addPage(Widget* page);
    void removeAllPages();
    const std::vector<Widget*>& getPages() const { return pages_; }
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    // Null outside the pages.
    Widget* getPage(int index) const;

    int getCurrentPageIndex() const { return std::clamp(current_, 0, std::max(0, getPageCount() - 1)); }
    void scrollToPage(int index);
    void setTurnHandler(TurnHandler handler) { turnHandler_ = std::move(handler); }
    // The share of the width that a slow drag must cover to turn the page.
    void setTurnDistance(float share) { turnDistance_ = share; }

    void addContent(Widget* child) override { addPage(child); }
    void copyProperties(const Node& source) override;

protected:
    Widget* createBlank() const override { return create(); }
    float getScrollRange() const override { return startOf(std::max(0, getPageCount() - 1)); }
    void placeContent() override;
    void onReleased(float speed) override;
    void settle() override { scrollToPage(current_); }
    void onWheel(float notches) override;
    void onChildRemoved(Node* child) override;
    void onContentSizeChanged() override;
    void layOut() override;

private:
    float startOf(int index) const { return getContentSize().width * static_cast<float>(index); }

    std::vector<Widget*> pages_;
    TurnHandler turnHandler_;
    int current_ = 0;
    float turnDistance_ = 0.25f;
};

} // namespace engine
