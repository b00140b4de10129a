/*
 * Measures how far a player has come towards the goals in a table. addUp() adds deeds to the
 * lasting DeedTotals, and progress() either subtracts a starting point from those or reads the
 * player's present state, such as level or friends. TableGoals sorts the goals by the deeds that
 * can move them, so a deed need not be checked against the whole table.
 */
#include "server/rules/shared/Goals.h"

#include "server/rules/Features.h"
#include "server/rules/shared/Friends.h"
#include "server/rules/shared/Stages.h"
#include "server/rules/shared/Team.h"
#include "server/rules/shared/Vip.h"
#include "server/rules/shared/Wallet.h"

namespace orvane::server {
namespace {

using enum Measure;

constexpr int kFirstStage = 10001;
constexpr int kStagesPerDay = 4;

// The measures that add up a deed's amounts.
const std::map<Deed::Kind, Measure> kSums{
    {Deed::EarnedGold, GoldEarned},
    {Deed::Tapped, Taps},
    {Deed::TappedCritically, CriticalTaps},
    {Deed::CastSkill, SkillsCast},
    {Deed::KilledMonsters, MonstersKilled},
    {Deed::WonWave, WavesWon},
    {Deed::KilledBoss, BossesKilled},
    {Deed::LevelledHero, LevelsBought},
    {Deed::OpenedSkill, SkillsOpened},
    {Deed::SpentDiamonds, DiamondsSpent},
    {Deed::WatchedAd, AdsWatched},
    {Deed::ComposedEquipment, EquipmentComposed},
    {Deed::StrengthenedEquipment, EquipmentStrengthened},
    {Deed::SmeltedEquipment, EquipmentSmelted},
    {Deed::ComposedGem, GemsComposed},
    {Deed::DrewCard, CardsDrawn},
    {Deed::LevelledCard, CardsLevelled},
    {Deed::FoughtInArena, ArenaFights},
    {Deed::WonInArena, ArenaWins},
    {Deed::SignedIn, SignIns},
    {Deed::Chatted, ChatLines},
    {Deed::Recharged, YuanRecharged},
};

double heroesAtLevel(const Player& player, int level) {
    return static_cast<double>(std::ranges::count_if(
        player.get<Heroes>().slots, [&](const Hero& hero) { return hero.skin != 0 && hero.level >= level; }));
}

void addUp(Player& player, const Deed& deed) {
    if (const auto sum = kSums.find(deed.kind); sum != kSums.end())
        player.edit<DeedTotals>().sums[sum->second] += deed.amount;
}

} // namespace

Goal::Goal(const RowData& row)
    : measure_(static_cast<Measure>(row.getIntData("refTyp"))), level_(row.getIntData("amount2")),
      target_(bigNumberOf(row, "amount1", "amount1Unit").toDouble()) {}

bool Goal::isMovedBy(const Deed& deed) const {
    switch (measure_) {
    case TeamDamage: return deed.kind == Deed::LevelledHero || deed.kind == Deed::KilledBoss;
    case HeroesAtLevel: return deed.kind == Deed::LevelledHero || deed.kind == Deed::RecruitedHero;
    case CrystalLevel: return deed.kind == Deed::LevelledHero;
    case DaysCleared: return deed.kind == Deed::KilledBoss;
    case Friends: return deed.kind == Deed::MadeFriend;
    case VipLevel: return deed.kind == Deed::Recharged;
    // DaysPlayed also ends here and yields false for each kind, as it has no entry in kSums.
    default: return kSums.contains(deed.kind) && kSums.at(deed.kind) == measure_;
    }
}

double Goal::progress(const Player& player, const DeedTotals& start) const {
    switch (measure_) {
    case TeamDamage: return Team(player).totalDamage().toDouble();
    case HeroesAtLevel: return heroesAtLevel(player, level_);
    case CrystalLevel: return player.get<Heroes>().slots.at(kCrystalSlot).level;
    // Integer division drops a day that is only partly cleared: next stage 10008 gives 7 / 4 = 1,
    // and 10009 gives 8 / 4 = 2.
    case DaysCleared: return (player.get<StageProgress>().next.stage - kFirstStage) / kStagesPerDay;
    case Friends: return static_cast<double>(friendsOf(player).size());
    case VipLevel: return vipLevel(player);
    case DaysPlayed: return player.get<DeedTotals>()[DaysPlayed];
    // The one case that uses the start: 150 in all with 100 at the start is a progress of 50.
    default: return player.get<DeedTotals>()[measure_] - start[measure_];
    }
}

bool Goal::isReached(const Player& player, const DeedTotals& start) const {
    return progress(player, start) >= target_;
}

// MadeFriend has to remain the last Deed kind. One added after it would get no list, and movedBy()
// would throw for it.
TableGoals::TableGoals(DataTable& table) : movedBy_(Deed::MadeFriend + 1) {
    for (const auto& [id, row] : table) {
        // A std::map does not move its elements as it grows, so the pointers kept in movedBy_ stay
        // valid. A copied TableGoals would still point into the original's map.
        const Goal& goal = goals_.emplace(id, Goal(row)).first->second;
        for (int kind = 0; kind < std::ssize(movedBy_); ++kind)
            if (goal.isMovedBy({static_cast<Deed::Kind>(kind)})) movedBy_[kind].emplace_back(id, &goal);
    }
}

void addGoalRules(Rules& rules) {
    rules.deed += addUp;
    // Days are counted here directly and not as a deed, so no deed handler hears of them.
    rules.newDay += [](Player& player) { ++player.edit<DeedTotals>().sums[DaysPlayed]; };
}

} // namespace orvane::server
