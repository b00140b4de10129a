/*
 * Looks up rows by character id and works out how far down the list the player stands.
 */
#include "game/events/rank/RankRow.h"

#include <algorithm>

namespace orvane {

_rank_node_param* Ranking::find(std::int64_t characterId) {
    const auto row = std::ranges::find(rows, characterId, &_rank_node_param::characterId);
    return row == rows.end() ? nullptr : &*row;
}

bool Ranking::containsOwn() const {
    return std::ranges::count(rows, own.characterId, &_rank_node_param::characterId) > 0;
}

void Ranking::markOwnRow() {
    if (_rank_node_param* row = find(own.characterId)) row->nodeType = UI_RANK_NODE_TYPE::OwnInList;
}

float Ranking::ownPosition() const {
    if (rows.size() < 2 || !containsOwn()) return kNoPosition;
    // Own rank 11 in 21 rows that start at rank 1 gives 10 / 20 = 0.5; a single row would divide
    // by zero.
    return (static_cast<float>(own.rank) - static_cast<float>(rows.front().rank)) / static_cast<float>(rows.size() - 1);
}

} // namespace orvane
