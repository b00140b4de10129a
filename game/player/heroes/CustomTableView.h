#pragma once

#include "engine/ui/TableView.h"
#include "game/framework/Engine.h"

namespace orvane {

// The hero list's table. The crystal's card and the heroes' cards have different layouts, so a cell is only reused for
// a row of its own kind. The hero list owns it.
class CustomTableView : public TableView {
public:
    static CustomTableView* create(TableViewDataSource* source, Size size) {
        return make<CustomTableView>(source, size);
    }
    using TableView::TableView;

    // The name that the card of that row has in its cell.
    static const char* cardName(int index) { return index == 0 ? "crystalBase" : "orvaneBase"; }
    // A free cell that holds such a card, or null.
    TableViewCell* getCell(int index) {
        return dequeueCell([index](TableViewCell* cell) { return cell->getChildByName(cardName(index)); });
    }
};

} // namespace orvane
