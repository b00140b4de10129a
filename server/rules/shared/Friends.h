#pragma once

#include "server/world/Player.h"

namespace orvane::server {

// The ids of the player's friends. Friendship is always mutual.
std::set<int> friendsOf(const Player& player);
// Asks nobody and heeds no limit; applications between the two are settled by it.
void makeFriends(Player& one, Player& other);

} // namespace orvane::server
