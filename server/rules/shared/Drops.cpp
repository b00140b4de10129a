/*
 * Picks one entry of a pack by weight; the weights keep the entries' order, so the drawn index
 * fits both. Weights of 70 and 30 give the second entry three times in ten.
 */
#include "server/rules/shared/Drops.h"

#include "game/framework/utils/StringFormat.h"

namespace orvane::server {

Drop drawFrom(World& world, const RowData& pack) {
    const auto entries = StringFormat::intLists(pack.getStringData("items"));
    std::vector<int> weights;
    for (const std::vector<int>& entry : entries)
        weights.push_back(entry.at(2));
    const std::vector<int>& drawn = entries.at(world.random().weighted(weights));
    return {drawn[0], drawn[1]};
}

} // namespace orvane::server
