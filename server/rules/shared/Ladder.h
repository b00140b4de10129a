#pragma once

#include "server/world/Player.h"

namespace orvane::server {

// The arena's order: it begins as the computer's rivals, players join at its foot, and a win swaps two places.
struct Ladder {
    static constexpr std::string_view kKey = "ladder";

    std::vector<int> contenders; // their ids, from rank 1 down

    int size() const { return static_cast<int>(contenders.size()); }
    int at(int rank) const { return contenders.at(rank - 1); }
    void swap(int rank, int otherRank) { std::swap(contenders.at(rank - 1), contenders.at(otherRank - 1)); }

    void fields(auto& field) { field("contenders", contenders); }
};

// A player who is not on the ladder yet joins it now; refuses one for whom the arena is still closed.
int arenaRank(Player& player);

} // namespace orvane::server
