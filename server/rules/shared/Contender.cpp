/*
 * Turns an id into a Contender, whether it belongs to a player or to a computer rival. Ids above
 * kRivalIdBase are rivals, and the part above the base is the row in RIVALS. A player's figures
 * are computed from the current team, a rival's from the boss named in its row, and both end in
 * the same two damage values.
 */
#include "server/rules/shared/Contender.h"

#include "server/rules/shared/Stages.h"
#include "server/rules/shared/Team.h"
#include "server/rules/shared/Vip.h"
#include "server/rules/shared/Wallet.h"

namespace orvane::server {
namespace {

// The game reads ids as 32-bit numbers.
constexpr int kRivalIdBase = 2'000'000'000;
constexpr double kRaceSeconds = 15;
constexpr double kTapsPerSecond = 4;
constexpr double kRivalHeroShare = 0.7; // the rest of a rival's damage is taps

// The crystal strikes by taps, the later slots at their own intervals. Crystal damage of 10 gives
// 40 a second, and a hero of 30 with an interval of 1.5 adds 20; the 60 in all become 900 over a
// race.
ValueUnit damagePerSecond(const Team& team) {
    ValueUnit damage = team.damage(kCrystalSlot) * kTapsPerSecond;
    for (int slot = kCrystalSlot + 1; slot < team.size(); ++slot)
        damage += team.damage(slot) / team.attackInterval(slot);
    return damage;
}

Contender describePlayer(const Player& player) {
    const Team team(player);
    return {.id = player.id(),
            .nickname = player.nickname(),
            .skin = player.skin(),
            .vipLevel = vipLevel(player),
            .stage = player.get<StageProgress>().next.stage,
            .charm = player.get<Wallet>().charm,
            .heroDamage = team.totalDamage(),
            .raceDamage = damagePerSecond(team) * kRaceSeconds};
}

// A rival is as strong as the boss that holds them back demands, so the ladder follows every change of the game's pace.
Contender describeRival(Tables& tables, int id) {
    const RowData& rival = tables.row("RIVALS", id - kRivalIdBase);
    const int stage = rival.getIntData("bossStage");
    const RowData* boss = findWave(tables, {stage});
    // A mistake in the tables and not in a player's request, hence an exception instead of a
    // refusal.
    if (!boss || !isBossStage(tables, stage)) throw std::runtime_error("a rival's bossStage has no boss");
    // The damage that fells the boss just in time, scaled by "strength". A boss of 3000 hp and 30
    // seconds with strength 1.2 gives 120 a second, so heroDamage is 84 and raceDamage 1800.
    const ValueUnit perSecond =
        bigNumberOf(*boss, "hp", "hpUnit") * rival.getFloatData("strength") / boss->getFloatData("time");
    return {.id = id,
            .nickname = rival.getStringData("nickname"),
            .skin = rival.getIntData("skin"),
            .vipLevel = rival.getIntData("vip"),
            .stage = stage,
            .charm = rival.getIntData("charm"),
            .heroDamage = perSecond * kRivalHeroShare,
            .raceDamage = perSecond * kRaceSeconds};
}

} // namespace

Contender contenderOf(World& world, int id) {
    return isRival(id) ? describeRival(world.tables(), id) : describePlayer({world, id});
}

bool isRival(int contenderId) {
    // The base itself is not a rival, so RIVALS ids must start at 1.
    return contenderId > kRivalIdBase;
}

std::vector<int> rivalIds(World& world) {
    std::vector<int> ids;
    // Nothing is sorted here: the promised order, strongest first, rests on the order in which
    // RIVALS yields its rows.
    for (const auto& [id, row] : *world.tables()["RIVALS"].getTableData())
        ids.push_back(kRivalIdBase + id);
    return ids;
}

} // namespace orvane::server
