#pragma once

#include "server/world/Player.h"

namespace orvane::server {

// A batch of different names that nobody has.
std::set<std::string> suggestNicknames(World& world);

// Refuses a name of the wrong length, or one that another player has.
void setNickname(Player& player, const std::string& nickname);

} // namespace orvane::server
