#pragma once

#include "game/framework/Engine.h"

namespace orvane {

// A row of dots under a paged view, with the current page's lit. The dots stand 20 apart from its lower left corner.
class UIPagingIconBar : public Node {
public:
    // Null without pages.
    static UIPagingIconBar* create(int pageCount, int currentPage);
    UIPagingIconBar(int pageCount, int currentPage);

    // A page out of range lights the nearest dot.
    void setPageIconHighlighted(int page);
    int getHighlightedPage() const { return highlighted_; }

private:
    int pageCount_;
    int highlighted_ = 0;
};

} // namespace orvane
