#include "engine/ui/TableView.h"

namespace engine {

TableView::TableView(TableViewDataSource* source, Size viewSize) : source_(source) {
    setContentSize(viewSize);
    requestLayout();
}

void TableView::reloadData() {
    requestLayout();
    layOutIfNeeded();
}

void TableView::layOut() {
    freeCellsOutside(0, 0);
    const int rows = source_->numberOfCellsInTableView(this);
    cellSize_ = source_->cellSizeForTable(this);
    setInnerContainerSize({0, cellSize_.height * static_cast<float>(rows)});
}

void TableView::placeContent() {
    ScrollView::placeContent();
    if (isLayoutPending() || cellSize_.height <= 0) return;
    const int first = static_cast<int>(std::floor(getScrolled() / cellSize_.height));
    const int end = static_cast<int>(std::ceil((getScrolled() + getContentSize().height) / cellSize_.height));
    // The source is asked again because its list may have shrunk since the last reload.
    showRows(std::max(first, 0), std::min(end, source_->numberOfCellsInTableView(this)));
}

void TableView::showRows(int first, int end) {
    freeCellsOutside(first, end);
    const float top = getInnerContainerSize().height;
    for (int row = first; row < end; ++row) {
        if (live_.contains(row)) continue;
        TableViewCell* cell = source_->tableCellAtIndex(this, row);
        if (!cell) continue;
        cell->setContentSize(cellSize_);
        cell->setPosition(0, top - cellSize_.height * static_cast<float>(row + 1));
        live_[row] = cell;
        if (!cell->getParent()) addChild(cell);
    }
    // Only now, so that a cell which is reused at once never leaves the scene and a press on it survives a reload.
    for (TableViewCell* cell : free_)
        cell->removeFromParent(false);
}

// They go to the front in row order, so a reload hands each row the cell it had.
void TableView::freeCellsOutside(int first, int end) {
    auto slot = free_.begin();
    for (auto entry = live_.begin(); entry != live_.end();) {
        if (entry->first >= first && entry->first < end) {
            ++entry;
            continue;
        }
        slot = free_.insert(slot, entry->second) + 1;
        entry = live_.erase(entry);
    }
}

TableViewCell* TableView::dequeueCell(const std::function<bool(TableViewCell*)>& suits) {
    const auto found = std::ranges::find_if(free_, [&](TableViewCell* cell) { return !suits || suits(cell); });
    if (found == free_.end()) return nullptr;
    TableViewCell* cell = *found;
    cell->retain();
    cell->autorelease();
    free_.erase(found);
    return cell;
}

void TableView::setContentOffset(Vec2 offset, float seconds) {
    layOutIfNeeded();
    scrollTo(getScrollRange() + offset.y, seconds);
}

void TableView::onScrolled() {
    ScrollView::onScrolled();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void TableView::onClicked() {
    const auto hit =
        std::ranges::find_if(live_, [this](auto& entry) { return entry.second->hitTest(getTouch().location); });
    if (delegate_ && hit != live_.end()) delegate_->tableCellTouched(this, hit->second);
}

} // namespace engine
