#pragma once

#include "game/framework/Engine.h"

namespace orvane {

class RowData;

// One skill in the details of a card or deck: its name, what it does and, while it is locked, the level that opens it.
struct CardSkillLine {
    int number = 1; // of its CARDBASE columns
    Color openColor;
    Text* name = nullptr;
    Text* description = nullptr;
    Text* unlockHint = nullptr; // none for the first skill

    // `row` is the present level's. A skill that no level brings is hidden.
    void show(const RowData& row, bool owned) const;
};

} // namespace orvane
