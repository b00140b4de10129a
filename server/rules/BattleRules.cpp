#include "game/framework/data/HeroFormulas.h"
#include "game/framework/net/MessageIds.h"
#include "game/framework/utils/StringFormat.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Drops.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Stages.h"
#include "server/rules/shared/Team.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

constexpr int kGoldTapSkill = 99006;
constexpr int kMaxCount = 1'000'000; // half a day of tapping as fast as the game allows
constexpr double kMaxMantissa = 1e18;
constexpr std::size_t kMaxUnitBytes = 16;

enum class Win {
    Advance, // the wave that was next
    Repeat,  // the wave before a boss, which may be fought for ever
    Replay,  // already paid: a resent request, or a game that missed the reply
};

// The game moves on by itself and reports no losses, so a win is judged by where it lies.
Win judge(Tables& tables, Wave won, Wave next) {
    if (won == next) return Win::Advance;
    if (won > next) {
        // A game that remembers losing to a boss offers the boss button during the wave before it.
        require(isBossStage(tables, won.stage) && won == waveAfter(tables, next), "关卡进度异常，请重新登录");
        return Win::Advance;
    }
    const bool leadsToBoss = isBossStage(tables, won.stage + 1) && won == waveBeforeBoss(tables, won.stage + 1);
    return leadsToBoss ? Win::Repeat : Win::Replay;
}

struct Tally {
    int taps;
    int criticalTaps;
    int skillsCast;
    ValueUnit tapGold;

    explicit Tally(Request request)
        : taps(request["clickNum"].integer(0, kMaxCount)), criticalTaps(request["clickCritNum"].integer(0, kMaxCount)),
          skillsCast(request["skillUserNum"].integer(0, kMaxCount)),
          tapGold(request["num"].number(0, kMaxMantissa), request["unit"].text(kMaxUnitBytes)) {}
};

// The crystal's chain of rows up to its own holds every skill that it has opened.
bool hasOpened(Tables& tables, const Hero& crystal, int skill) {
    const auto& rows = tables["ROLEBASE"].getRows();
    for (auto row = rows.lower_bound(heroTemplateId(kCrystalSlot, 0, 0));
         row != rows.end() && row->first <= crystal.templateId; ++row)
        if (row->second.getIntData("skill") == skill) return true;
    return false;
}

// Only the golden-touch skill makes taps pay, and no tap pays more than it gives.
ValueUnit creditedTapGold(Player& player, const Tally& tally) {
    const Hero& crystal = player.get<Heroes>().slots[kCrystalSlot];
    if (!hasOpened(player.tables(), crystal, kGoldTapSkill)) return {};
    const double perTap = skillValue(player.tables().row("SKILL", kGoldTapSkill), crystal.level);
    return std::min(tally.tapGold, ValueUnit(perTap * tally.taps, ""));
}

// Each of the wave's packs opens with its chance.
Items rollDrops(World& world, const RowData& wave) {
    Items drops;
    for (const int packId : StringFormat::intList(wave.getStringData("dropPack"))) {
        const RowData& pack = world.tables().row("DROPPACK", packId);
        if (!world.random().chance(pack.getFloatData("chance"))) continue;
        const Drop drop = drawFrom(world, pack);
        drops[drop.templateId] += drop.amount;
    }
    return drops;
}

Items reward(Player& player, Wave won, const RowData& wave, const Tally& tally) {
    const bool isBoss = isBossStage(player.tables(), won.stage);
    const ValueUnit waveGold = bigNumberOf(wave, "rewards", "rewardsUnit") * Team(player).goldFactor(isBoss);
    grantGold(player, waveGold + creditedTapGold(player, tally));

    player.did(Deed::Tapped, tally.taps);
    player.did(Deed::TappedCritically, tally.criticalTaps);
    player.did(Deed::CastSkill, tally.skillsCast);
    player.did(Deed::KilledMonsters, wave.getIntData("monsterNum"));
    player.did(Deed::WonWave);
    if (isBoss) player.did(Deed::KilledBoss, 1, won.stage);
    return grant(player, rollDrops(player.world(), wave));
}

JsonObject settle(Player& player, Request request) {
    Tables& tables = player.tables();
    const Wave won{request["guankaId"].integer(), request["waveIndx"].integer()};
    const Tally tally(request);
    const RowData* wave = findWave(tables, won);
    require(wave, "该关卡不存在");

    const Win win = judge(tables, won, player.get<StageProgress>().next);
    if (win == Win::Advance) player.edit<StageProgress>().next = waveAfter(tables, won);
    const Items drops = win == Win::Replay ? Items() : reward(player, won, *wave, tally);

    const Wave next = player.get<StageProgress>().next;
    return {{"chapter", JsonObject{{"nextguankaId", next.stage}, {"nextwaveId", next.number}}},
            {"changeInfo", changeInfo(player)},
            {"dropOut", itemList(drops)}};
}

} // namespace

void addBattleRules(Rules& rules) {
    rules.on(msg::FightSettlement, settle);
    rules.newPlayer += [](Player& player) { player.edit<StageProgress>().next = waveAfter(player.tables(), Wave{}); };
    rules.loginPayload += [](Player& player, JsonObject& payload) {
        const Wave wave = resumePoint(player);
        payload.set("guankaId", wave.stage).set("waveIndx", wave.number - 1); // counted from 0 here alone
    };
}

} // namespace orvane::server
