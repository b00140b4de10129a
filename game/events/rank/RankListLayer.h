#pragma once

#include "engine/ui/TableView.h"
#include "game/events/rank/UIRankNode.h"
#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

// The base of a screen that shows a ranking: the scrolling rows, and the player's own row fixed under them.
class RankListLayer : public TransLayer, public Observer, public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(ranking().rows.size()); }
    Size cellSizeForTable(TableView*) override { return UIRankNode::NODE_SIZE; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    // The rows take their own taps.
    void tableCellTouched(TableView*, TableViewCell*) override {}

protected:
    // Puts the table into the frame, and the own row into the layout's "Panel_MyRank".
    void initList(Node* frame, float height, float scrollSeconds);
    // Shows the ranking as it is now, from its top.
    void updateUI();

private:
    virtual const Ranking& ranking() const = 0;
    virtual UIRankNode* createRow(UIRankNode::Locate onLocate) const = 0;

    // Scrolls to the player's row, or to the top.
    void locatedSelf(bool toSelf, float seconds);

    TableView* table_ = nullptr;
    UIRankNode* ownRow_ = nullptr;
};

} // namespace orvane
