#pragma once

#include "game/framework/Engine.h"

namespace orvane {

// A thin vertical scroll bar: a track, and a thumb whose length and place follow a scroll view. It takes no touches;
// the screen that adds it feeds it.
class CustomScrollBar : public Node {
public:
    static CustomScrollBar* create() { return make<CustomScrollBar>(); }

    // The thumb starts as long as the bar.
    void initScrollBar(float height);
    // The visible height over the content's height. The thumb keeps its place until the next setScrollBarPercentY().
    void setScrollBarLengthPercent(float fraction);
    // 0 at the top of the content, 100 at its bottom.
    void setScrollBarPercentY(float percent);

private:
    // Two caps and the stretched middle between them.
    struct Strip {
        ImageView* top = nullptr;
        ImageView* body = nullptr;
        ImageView* bottom = nullptr;
    };

    Strip addStrip(const char* cap, const char* middle);

    Strip thumb_;
    float thumbLength_ = 0;
};

} // namespace orvane
