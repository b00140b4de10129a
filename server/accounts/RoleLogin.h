#pragma once

#include "server/world/Player.h"

namespace orvane::server {

struct RoleLogin {
    int playerId = 0;
    bool isRepeat = false; // the token was used before, so on a new connection this is a reconnection
    JsonObject data;
    std::string session; // names the token's login, but is no token
};

// Checks the token and takes the player as far as they can go: to choosing a nickname, to choosing a hero, or into
// the game with the whole payload. Repeating it changes nothing.
RoleLogin logInRole(World& world, Request request);

// Completes a named player with their own constellation.
void chooseHero(Player& player, int skin);

} // namespace orvane::server
