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
    // What can be expected of them in one arena fight. It is their one figure of strength, so that the arena and the
    // rankings show a contender alike.
    ValueUnit raceDamage;
};

Contender contenderOf(World& world, int id);
bool isRival(int contenderId);
// The strongest first.
std::vector<int> rivalIds(World& world);

} // namespace orvane::server
