/*
 * Fills the table and the player's own row from ranking(), which the derived screen supplies along
 * with createRow. initList must run before updateUI, which uses the table and the own row it
 * makes.
 */
#include "game/events/rank/RankListLayer.h"

#include "game/framework/ui/NodeHelpers.h"
#include "game/framework/ui/TableRows.h"

namespace orvane {
namespace {

constexpr std::string_view kRowName = "rankNode";

} // namespace

void RankListLayer::initList(Node* frame, float height, float scrollSeconds) {
    table_ = TableView::create(this, {UIRankNode::NODE_SIZE.width, height});
    table_->setDelegate(this);
    frame->addChild(table_);

    ownRow_ = createRow([this, scrollSeconds](bool toSelf) { locatedSelf(toSelf, scrollSeconds); });
    ownRow_->setAnchorPoint(anchor::kCenter);
    ownRow_->updateParam(ranking().own);
    addCentered(find("Panel_MyRank"), ownRow_);
}

void RankListLayer::updateUI() {
    table_->reloadData();
    // The own row's update below resets its button, which fits a list that is back at the top.
    table_->jumpToTop();
    ownRow_->updateParam(ranking().own);
}

TableViewCell* RankListLayer::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = cellWithRow(table, kRowName, UIRankNode::NODE_SIZE, [this] { return createRow({}); });
    // The model's list may have been emptied since the table counted it.
    const bool exists = index < numberOfCellsInTableView(table);
    // An empty parameter has rank 0, which hides the row.
    cell->getChildByName<UIRankNode>(kRowName)->updateParam(exists ? ranking().rows[index] : _rank_node_param{});
    return cell;
}

void RankListLayer::locatedSelf(bool toSelf, float seconds) {
    const float position = ranking().ownPosition();
    if (position == Ranking::kNoPosition) return;
    const float hiddenHeight = table_->getInnerContainerSize().height - table_->getContentSize().height;
    // Offset 0 is the list's end and -hiddenHeight its top: with 1455 hidden, position 0.5 gives
    // -727.5, and going back gives -1455.
    table_->setContentOffset({0, ((toSelf ? position : 0) - 1) * hiddenHeight}, seconds);
}

} // namespace orvane
