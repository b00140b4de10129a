/*
 * Lays a flat list of cells out on the pages of a view and sets a bar of page dots near its bottom
 * edge. The old content goes first, so the same view can be filled again. The dots come last
 * because they take their count from the finished pages, and a turn handler then keeps the lit dot
 * in step.
 */
#include "game/equipment/CellPages.h"

#include "engine/ui/PageView.h"
#include "game/framework/ui/UIPagingIconBar.h"

namespace orvane {
namespace {

constexpr int kColumns = 4;
constexpr int kFirstCellTag = 10;
constexpr float kDotsY = 8;
constexpr std::string_view kDotsName = "pagingBar";

void addPageDots(PageView* view) {
    UIPagingIconBar* dots = UIPagingIconBar::create(view->getPageCount(), view->getCurrentPageIndex());
    if (!dots) return;
    dots->setAnchorPoint(anchor::kBottom);
    dots->setPosition(view->getContentSize().center().x, kDotsY);
    view->addChild(dots, 1, kDotsName);
    view->setTurnHandler([](PageView* turned) {
        if (auto* shown = turned->getChildByName<UIPagingIconBar>(kDotsName))
            shown->setPageIconHighlighted(turned->getCurrentPageIndex());
    });
}

} // namespace

void showCellPages(PageView* view, const std::vector<Widget*>& cells, const CellGrid& grid) {
    view->removeAllPages();
    view->removeAllChildren();

    const Size page = view->getContentSize();
    for (int index = 0; Widget * cell : cells) {
        // With three rows a page takes 12 cells, so index 13 gets place 1, the second cell of the
        // second page. The number of rows must be at least 1.
        const int place = index % (grid.rows * kColumns);
        if (place == 0) view->addPage(Panel::create());
        const auto column = static_cast<float>(place % kColumns);
        const auto row = static_cast<float>(place / kColumns);
        cell->setAnchorPoint(anchor::kCenter);
        cell->setPosition(page.width * (column + 0.5f) / kColumns,
                          page.height - grid.topMargin - grid.cellHeight / 2 - row * (grid.cellHeight + grid.rowGap));
        view->getPages().back()->addChild(cell, 0, kFirstCellTag + index++);
    }
    addPageDots(view);
}

} // namespace orvane
