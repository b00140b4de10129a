#pragma once

#include "engine/ui/TableView.h"
#include "game/events/arena/UIArenaStoreItem.h"
#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

// Sells goods for arena score: one in a frame of its own, the rest in a list. The arena screen owns it.
class LayerArenaStore : public TransLayer, public Observer, public TableViewDataSource, public TableViewDelegate {
public:
    static LayerArenaStore* create() { return make<LayerArenaStore>(); }
    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

    int numberOfCellsInTableView(TableView*) override;
    Size cellSizeForTable(TableView*) override { return UIArenaStoreItem::ITEM_SIZE; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    // The goods take their own taps.
    void tableCellTouched(TableView*, TableViewCell*) override {}

private:
    void initGoods();
    void updateShow();
    void updateBoughtItem();
    void showScore();
    // Null when the good is scrolled out of view.
    UIArenaStoreItem* findGood(int id) const;

    TableView* table_ = nullptr;
    UIArenaStoreItem* firstGood_ = nullptr;
};

} // namespace orvane
