/*
 * Keeps a player's place in the arena: arenaRank() looks the id up, and join() adds a newcomer at
 * the foot, where the new size is the rank.
 */
#include "server/rules/shared/Ladder.h"

#include "server/rules/shared/Contender.h"
#include "server/rules/shared/Stages.h"
#include "server/world/Refusal.h"

#include <algorithm>

namespace orvane::server {
namespace {

constexpr int kArenaGate = 20001; // in SYSTEM

int join(Player& player) {
    const int gate = player.tables().row("SYSTEM", kArenaGate).getIntData("value");
    require(player.get<StageProgress>().next.stage > gate, "竞技场尚未开放");
    Ladder& ladder = player.world().edit<Ladder>();
    // Must come before the player is added, or the ladder would no longer be empty and the rivals
    // would stay out.
    if (ladder.contenders.empty()) ladder.contenders = rivalIds(player.world());
    ladder.contenders.push_back(player.id());
    return ladder.size();
}

} // namespace

int arenaRank(Player& player) {
    const std::vector<int>& contenders = player.world().get<Ladder>().contenders;
    const auto place = std::ranges::find(contenders, player.id());
    return place == contenders.end() ? join(player) : static_cast<int>(place - contenders.begin()) + 1;
}

} // namespace orvane::server
