#pragma once

#include "game/framework/utils/ValueUnit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// What a ranking is by.
enum class RANK_AS_TYPE { None = -1, Stage = 1, Damage, Charm };

enum class UI_RANK_NODE_TYPE { Other, OwnInList, OwnApart };

// One row of a ranking, the arena's included.
struct _rank_node_param {
    int rank = 0; // 0: unranked
    int skinType = -1;
    std::string nickname;
    std::int64_t characterId = -1;
    int vipLevel = 0;
    RANK_AS_TYPE rankAsType = RANK_AS_TYPE::None;
    int stageDays = 0;
    ValueUnit damage;
    std::int64_t charm = 0;
    UI_RANK_NODE_TYPE nodeType = UI_RANK_NODE_TYPE::Other;
};

// A ranking's rows in the server's order, and the player's own row, which is shown apart.
struct Ranking {
    static constexpr float kNoPosition = -1;

    std::vector<_rank_node_param> rows;
    _rank_node_param own;

    _rank_node_param* find(std::int64_t characterId);
    bool containsOwn() const;
    void markOwnRow();
    // Where the player stands, from 0 (the first row) to 1 (the last); kNoPosition when unlisted or alone.
    float ownPosition() const;
};

} // namespace orvane
