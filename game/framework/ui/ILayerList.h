#pragma once

#include "engine/ui/TableView.h"
#include "game/framework/ui/IUIListNode.h"
#include "game/framework/ui/TransLayer.h"

namespace orvane {

// The base of a screen that lists equal rows from the top down. The screen supplies the row widget and the records;
// this class makes, reuses and refreshes the cells. Rows handle their own taps.
class ILayerList : public TransLayer, public TableViewDelegate, public TableViewDataSource {
public:
    // Builds the table, in place of an earlier one, at the parent's lower left corner. The cell's size comes first.
    virtual void initViewUI(Size cellSize, Size viewSize, Node* parent, int zOrder);
    virtual IUIListNode* createNodeInstance() = 0;
    // May be null.
    virtual const ParamList* getParamList() = 0;

    // Refill the rows in view; when the number of rows has changed, reload the table instead.
    virtual void updateNodeStateByTag(int id);
    virtual void updateNodesState();
    void reloadTable();

    virtual int getNumOfNodes();
    virtual INodeParam* getParamById(int id);

    Size cellSizeForTable(TableView*) override { return cellSize_; }
    int numberOfCellsInTableView(TableView*) override { return getNumOfNodes(); }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    // Rows handle their own taps; a tap beside their widgets does nothing.
    void tableCellTouched(TableView*, TableViewCell*) override {}

protected:
    // Null before initViewUI().
    TableView* getTableView() const { return tableView_; }

private:
    std::vector<IUIListNode*> rowsInView() const;

    RefPtr<TableView> tableView_;
    Size cellSize_;
};

} // namespace orvane
