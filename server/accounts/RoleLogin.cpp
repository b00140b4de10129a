/*
 * Turns a valid token into the next step of a role login. nextStep stops at a missing nickname or
 * hero, and otherwise enterGame builds the payload. The ticket's two flags are set along the way,
 * so a later login with the same token can tell what has been done.
 */
#include "server/accounts/RoleLogin.h"

#include "server/accounts/Accounts.h"
#include "server/rules/NicknameRules.h"

namespace orvane::server {
namespace {

enum CreateStatus { NeedsNickname, NeedsHero, Complete };

JsonObject enterGame(Player& player) {
    const Rules& rules = player.world().rules();
    player.startDay();
    // exchange returns the old flag, so entering runs once per ticket, however often the login is
    // repeated.
    if (!std::exchange(player.edit<Ticket>().hasEntered, true)) rules.entering(player);
    player.edit<Profile>().lastSeen = player.now();

    JsonObject payload{{"createStatus", Complete}, {"timestamp", player.now()}, {"name", player.nickname()}};
    rules.loginPayload(player, payload);
    return payload;
}

JsonObject nextStep(Player& player, Request request) {
    if (player.nickname().empty())
        return {{"createStatus", NeedsNickname}, {"nameList", suggestNicknames(player.world())}};
    if (!player.hasHero()) {
        if (!request.has("skinType")) return {{"createStatus", NeedsHero}};
        // With a skinType the same request goes on into the game, without another round trip.
        chooseHero(player, request["skinType"].integer(1, kHeroCount));
    }
    return enterGame(player);
}

} // namespace

RoleLogin logInRole(World& world, Request request) {
    Player player = authenticate(world, request);
    const bool isRepeat = std::exchange(player.edit<Ticket>().hasConnected, true);
    JsonObject data = nextStep(player, request);
    return {player.id(), isRepeat, std::move(data), player.get<Ticket>().tokenDigest};
}

void chooseHero(Player& player, int skin) {
    Profile& profile = player.edit<Profile>();
    profile.skin = skin;
    profile.createdAt = profile.lastSeen = player.now();
    // newPlayer finds the skin and the creation time already set.
    player.world().rules().newPlayer(player);
    player.startDay();
}

} // namespace orvane::server
