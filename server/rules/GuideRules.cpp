#include "server/rules/GuideRules.h"

#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/world/Player.h"

namespace orvane::server {
namespace {

JsonObject storeProgress(Player& player, Request request) {
    player.edit<GuideProgress>() = {request["chainId"].integer(1), request["groupId"].integer()};
    return {};
}

void describeProgress(Player& player, JsonObject& payload) {
    const GuideProgress& progress = player.get<GuideProgress>();
    std::vector<JsonObject> finished;
    if (progress.chain != 0) finished.push_back({{"chainId", progress.chain}, {"groupId", progress.group}});
    payload.set("guideMap", finished);
}

} // namespace

void addGuideRules(Rules& rules) {
    rules.on(msg::GuideProgress, storeProgress);
    rules.loginPayload += describeProgress;
}

} // namespace orvane::server
