#pragma once

#include "engine/ui/Scroller.h"

namespace engine {

// A clipped window on a larger inner container, which holds all children. The container's y is 0 when its bottom is
// shown and negative above that. It is never smaller than the view, and resizing it keeps the distance to its top.
class ScrollView : public Scroller {
public:
    // Called after each movement: dragged, gliding, timed or jumped, but not from inside itself.
    using ScrollHandler = std::function<void(ScrollView* sender)>;

    static ScrollView* create() { return make<ScrollView>(); }
    ScrollView();

    Node* getInnerContainer();
    Size getInnerContainerSize() { return getInnerContainer()->getContentSize(); }
    void setInnerContainerSize(Size size);
    Vec2 getInnerContainerPosition() { return getInnerContainer()->getPosition(); }
    void setScrollHandler(ScrollHandler handler) { scrollHandler_ = std::move(handler); }

    // Along the view's direction: 0 is the top or left end, 100 the other. Content that fits reads as 0.
    float getScrolledPercent();
    void scrollToPercent(float percent, float seconds, bool slowDown = true);
    void scrollToBottom(float seconds) { scrollToPercent(kEndPercent, seconds); }
    void jumpToPercent(float percent) { scrollToPercent(percent, 0); }
    void jumpToTop() { jumpToPercent(0); }
    void jumpToBottom() { jumpToPercent(kEndPercent); }

    void copyProperties(const Node& source) override;

protected:
    Widget* createBlank() const override { return create(); }
    float getScrollRange() const override;
    void placeContent() override;
    void onScrolled() override;
    void onContentSizeChanged() override;
    void layOut() override { reposition(getScrolled()); }

private:
    static constexpr float kEndPercent = 100;

    Node* inner_;
    Size wantedInnerSize_;
    ScrollHandler scrollHandler_;
    bool reporting_ = false;
};

} // namespace engine
