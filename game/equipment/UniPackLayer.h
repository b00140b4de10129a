#pragma once

#include "engine/ui/TableView.h"
#include "game/equipment/UIEquipItem.h"
#include "game/framework/ui/ModalLayer.h"

namespace orvane {

class CustomScrollBar;

enum class UNI_PACK_OPEN_TYPE {
    Replace, // a list of comparisons, which stays open until the server has changed what is worn
    Smelt,   // pages of cells, which close with the choice
};

// Lets the player pick one of the items that its opener lists. Owned by the node that the opener adds it to.
class UniPackLayer final : public ModalLayer, public Observer, private TableViewDataSource, private TableViewDelegate {
public:
    static UniPackLayer* create(UNI_PACK_OPEN_TYPE type, ToolAction onSelect, const EquipModel::Tools& tools) {
        return make<UniPackLayer>(type, std::move(onSelect), tools);
    }
    UniPackLayer(UNI_PACK_OPEN_TYPE type, ToolAction onSelect, const EquipModel::Tools& tools);

    bool init() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void initUI();
    void initTableList();
    void initPageList();
    void dropVanishedItems();
    void onItemClicked(tagTOOL_INFO* tool);
    void confirmStripping(const tagTOOL_INFO* tool);

    int numberOfCellsInTableView(TableView* table) override;
    Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    void scrollViewDidScroll(TableView* table) override;
    // A row's own widgets take its taps.
    void tableCellTouched(TableView*, TableViewCell*) override {}

    UNI_PACK_OPEN_TYPE type_;
    ToolAction onSelect_;
    std::vector<int> itemIds_;
    PageView* pages_ = nullptr;
    TableView* table_ = nullptr; // null when smelting, like the bar
    CustomScrollBar* scrollBar_ = nullptr;
};

} // namespace orvane
