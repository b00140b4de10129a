/*
 * Walks the table of stages and waves and answers what a player's progress opens and earns. A
 * STAGE row lists its waves as BARRIER ids, and the other functions count or index that list.
 * idleGold() goes through resumePoint() and findWave() to the reward of the wave that the player
 * would be repeating.
 */
#include "server/rules/shared/Stages.h"

#include "game/framework/utils/StringFormat.h"
#include "server/rules/shared/Team.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

constexpr int kBossLevelType = 2;
// Several times what a wave takes in play, so that playing pays better than staying away.
constexpr double kIdleSecondsPerWave = 60;

std::vector<int> barriersOf(Tables& tables, int stage) {
    const RowData* row = tables.find("STAGE", stage);
    return row ? StringFormat::intList(row->getStringData("waveInfo")) : std::vector<int>();
}

int waveCount(Tables& tables, int stage) {
    return static_cast<int>(barriersOf(tables, stage).size());
}

} // namespace

bool isBossStage(Tables& tables, int stage) {
    const RowData* row = tables.find("STAGE", stage);
    return row && row->getIntData("levelTpy") == kBossLevelType;
}

const RowData* findWave(Tables& tables, Wave wave) {
    const std::vector<int> barriers = barriersOf(tables, wave.stage);
    // Wave numbers start at 1 and the list at 0. An unknown stage has an empty list and ends here
    // as well.
    if (wave.number < 1 || wave.number > std::ssize(barriers)) return nullptr;
    return tables.find("BARRIER", barriers[wave.number - 1]);
}

Wave waveAfter(Tables& tables, Wave wave) {
    if (wave.number < waveCount(tables, wave.stage)) return {wave.stage, wave.number + 1};
    auto& stages = tables["STAGE"].getRows();
    // Takes the next id that exists, so gaps between stage ids do no harm.
    const auto following = stages.upper_bound(wave.stage);
    return following == stages.end() ? wave : Wave{following->first};
}

Wave waveBeforeBoss(Tables& tables, int stage) {
    return {stage - 1, waveCount(tables, stage - 1)};
}

void requireFeatureOpen(const Player& player, int feature) {
    constexpr int kStagesPerDay = 4; // the game counts its days so
    const int gate = player.tables().row("SYSTEM", feature).getIntData("value");
    // Four stages make a day: a gate ending in 0008 gives (8 - 1) / 4 + 1 = 2, and 0009 gives 3.
    const int day = (gate % 10000 - 1) / kStagesPerDay + 1;
    if (player.get<StageProgress>().next.stage <= gate) refuse("通关第" + std::to_string(day) + "关后开放");
}

Wave resumePoint(const Player& player) {
    const Wave next = player.get<StageProgress>().next;
    return isBossStage(player.tables(), next.stage) ? waveBeforeBoss(player.tables(), next.stage) : next;
}

ValueUnit idleGold(Player& player, Seconds time) {
    const RowData* wave = findWave(player.tables(), resumePoint(player));
    if (!wave) return {};
    // 600 seconds count as 10 waves, and parts of a wave count too.
    const double waves = static_cast<double>(time) / kIdleSecondsPerWave;
    return bigNumberOf(*wave, "rewards", "rewardsUnit") * (waves * Team(player).goldFactor(false));
}

} // namespace orvane::server
