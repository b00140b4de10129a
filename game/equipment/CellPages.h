#pragma once

#include "game/framework/Engine.h"

#include <vector>

namespace orvane {

// How cells are set on a page: four to a row, from the top down.
struct CellGrid {
    int rows;
    float cellHeight;
    float topMargin;
    float rowGap;
};

// Replaces all that the view holds with pages of these cells and, unless there are none, a row of page dots.
// The cells are tagged from 10 on.
void showCellPages(PageView* view, const std::vector<Widget*>& cells, const CellGrid& grid);

} // namespace orvane
