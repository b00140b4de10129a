/*
 * Stores how far a player has come in the tutorial, reports it at login and hands out what the
 * next lesson needs. The progress comes from the game through storeProgress; supplyLesson reads it
 * when a wave is won.
 */
#include "server/rules/GuideRules.h"

#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Stages.h"

namespace orvane::server {
namespace {

JsonObject storeProgress(Player& player, Request request) {
    // Replaces both values together. The chain starts at 1, which leaves 0 to mean that no group
    // is finished.
    player.edit<GuideProgress>() = {request["chainId"].integer(1), request["groupId"].integer()};
    return {};
}

void describeProgress(Player& player, JsonObject& payload) {
    const GuideProgress& progress = player.get<GuideProgress>();
    std::vector<JsonObject> finished;
    // Without progress the list stays empty but is still sent.
    if (progress.chain != 0) finished.push_back({{"chainId", progress.chain}, {"groupId", progress.group}});
    payload.set("guideMap", finished);
}

// What a lesson has the player spend arrives with the last wave before it, too late to be spent on something else.
void supplyLesson(Player& player, const Deed& deed) {
    if (deed.kind != Deed::WonWave) return;
    for (const auto& [stepId, supplies] : player.tables()["LESSONS"]) {
        const RowData& step = player.tables().row("GUIDE", stepId);
        const Wave wave{step.getIntData("lvlId"), step.getIntData("lvlRound")};
        const bool isNextLesson = player.get<GuideProgress>().group + 1 == step.getIntData("leadGro");
        // Compares the wave that comes next, not the one in the deed, so the supplies are there
        // before the lesson's wave starts.
        if (isNextLesson && player.get<StageProgress>().next == wave) grant(player, itemsOf(supplies));
    }
}

} // namespace

void addGuideRules(Rules& rules) {
    rules.on(msg::GuideProgress, storeProgress);
    rules.loginPayload += describeProgress;
    rules.deed += supplyLesson;
}

} // namespace orvane::server
