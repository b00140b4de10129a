#pragma once

#include "server/world/Player.h"

namespace orvane::server {

// Somebody in the arena or a ranking, at this moment: a player, or one of the computer's rivals (the table RIVALS),
// who keep a small server from looking deserted.
struct Contender {
    int id = 0; // a player's own; the rivals' lie above those
    std::string nickname;
    int skin = 0;
    int vipLevel = 0;
    int stage = 0; // a STAGE id
    std::int64_t charm = 0;
    // Their heroes' damage per second, as the hero screen sums it up: the one figure that the arena and the rankings
    // show of them, so that a contender reads alike wherever it appears.
    ValueUnit heroDamage;
    ValueUnit raceDamage; // what can be expected of them in one arena fight, taps included
};

Contender contenderOf(World& world, int id);
bool isRival(int contenderId);
// The strongest first.
std::vector<int> rivalIds(World& world);

} // namespace orvane::server
