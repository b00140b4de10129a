#pragma once

#include "engine/ui/ScrollView.h"

#include <map>

namespace engine {

class TableView;

// The holder of one row of a table view, placed by its bottom left corner. Owned by the table.
class TableViewCell : public Panel {
public:
    static TableViewCell* create() { return make<TableViewCell>(); }
};

// Supplies a table's rows. It must outlive the table, as the screen that holds the table does.
class TableViewDataSource {
public:
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table) = 0;
    // A cell from `dequeueCell`, refilled, or else a new one. The index is below the number of cells.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;

protected:
    ~TableViewDataSource() = default;
};

class TableViewDelegate {
public:
    // A click on a row that none of the row's widgets took.
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void scrollViewDidScroll(TableView* /*table*/) {}

protected:
    ~TableViewDelegate() = default;
};

// A vertical list of equal rows from the top down, of which only those in view exist. It fills itself when it enters
// the scene. Its content size is the view's; all rows together have the inner container's size.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* source, Size viewSize) { return make<TableView>(source, viewSize); }
    TableView(TableViewDataSource* source, Size viewSize);

    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    // Counts the rows again and refills those in view, keeping the distance to the top.
    void reloadData();

    // The first free cell that `suits` accepts (any, without it); null when there is none.
    TableViewCell* dequeueCell(const std::function<bool(TableViewCell*)>& suits = {});
    // The cells in view, by row.
    const std::map<int, RefPtr<TableViewCell>>& getLiveCells() const { return live_; }

    // The inner container's position: y is 0 at the last row and view height - inner height at the first.
    Vec2 getContentOffset() { return getInnerContainerPosition(); }
    void setContentOffset(Vec2 offset, float seconds = 0);

protected:
    void placeContent() override;
    void onScrolled() override;
    void onClicked() override;
    void layOut() override;

private:
    void showRows(int first, int end);
    void freeCellsOutside(int first, int end);

    TableViewDataSource* source_;
    TableViewDelegate* delegate_ = nullptr;
    std::map<int, RefPtr<TableViewCell>> live_;
    std::vector<RefPtr<TableViewCell>> free_;
    Size cellSize_;
};

} // namespace engine
