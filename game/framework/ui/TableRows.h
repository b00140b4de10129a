#pragma once

#include "engine/ui/TableView.h"
#include "game/framework/Engine.h"

namespace orvane {

// A free cell of the table, or else a new one with the row that `createRow` makes as its child of that name.
template <class CreateRow>
TableViewCell* cellWithRow(TableView* table, std::string_view rowName, Size cellSize, CreateRow createRow) {
    if (TableViewCell* free = table->dequeueCell()) return free;
    TableViewCell* cell = TableViewCell::create();
    if (Node* row = createRow()) {
        row->setAnchorPoint(anchor::kBottom);
        row->setPosition(cellSize.at(anchor::kBottom));
        cell->addChild(row, 0, rowName);
    }
    return cell;
}

} // namespace orvane
