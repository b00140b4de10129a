/*
 * Fills a table's cells with row widgets and refreshes those in view. The table asks for a cell by
 * index; the row is then tagged with its record's id, and the update methods use that tag to find
 * the record again, wherever it now stands in the list. Ids should therefore be unique, as
 * getParamById() returns the first match.
 */
#include "game/framework/ui/ILayerList.h"

#include "game/framework/ui/TableRows.h"

namespace orvane {
namespace {

IUIListNode* rowOf(const TableViewCell& cell) {
    return cell.getChildByName<IUIListNode>(IUIListNode::NODE_NAME);
}

} // namespace

void ILayerList::initViewUI(Size cellSize, Size viewSize, Node* parent, int zOrder) {
    cellSize_ = cellSize;
    // A second call would otherwise leave the old table on screen under the new one.
    if (tableView_) tableView_->removeFromParent();
    tableView_ = TableView::create(this, viewSize);
    tableView_->setDelegate(this);
    if (parent) parent->addChild(tableView_, zOrder);
}

void ILayerList::updateNodeStateByTag(int id) {
    for (IUIListNode* row : rowsInView())
        if (row->getTag() == id) row->updateParam(getParamById(id));
}

void ILayerList::updateNodesState() {
    // The record may have left the list since the row was filled; the row then receives null.
    for (IUIListNode* row : rowsInView())
        row->updateParam(getParamById(row->getTag()));
}

void ILayerList::reloadTable() {
    if (tableView_) tableView_->reloadData();
}

int ILayerList::getNumOfNodes() {
    const ParamList* params = getParamList();
    return params ? static_cast<int>(params->size()) : 0;
}

INodeParam* ILayerList::getParamById(int id) {
    if (const ParamList* params = getParamList())
        for (INodeParam* param : *params)
            if (param->id == id) return param;
    return nullptr;
}

TableViewCell* ILayerList::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell =
        cellWithRow(table, IUIListNode::NODE_NAME, cellSize_, [this] { return createNodeInstance(); });

    // The model's list may have shrunk since the table counted it.
    IUIListNode* row = rowOf(*cell);
    if (!row || index >= getNumOfNodes()) return cell;
    INodeParam* param = (*getParamList())[index];
    row->updateParam(param);
    // A reused cell still bears the tag of its earlier record, so it is renewed with the contents.
    row->setTag(param->id);
    return cell;
}

std::vector<IUIListNode*> ILayerList::rowsInView() const {
    std::vector<IUIListNode*> rows;
    if (!tableView_) return rows;
    for (const auto& [index, cell] : tableView_->getLiveCells())
        if (IUIListNode* row = rowOf(*cell)) rows.push_back(row);
    return rows;
}

} // namespace orvane
