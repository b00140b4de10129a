#pragma once

#include "server/world/Player.h"

namespace orvane::server {

// What a task or an activity measures: the values of their tables' "refTyp" (content/lists/measures.csv).
// The game knows three of them: it shows 1 and 2 as big numbers, and 27 without progress.
enum class Measure {
    GoldEarned = 1,
    TeamDamage,
    Taps,
    CriticalTaps,
    SkillsCast,
    MonstersKilled,
    WavesWon,
    BossesKilled,
    DaysCleared,
    LevelsBought,
    HeroesAtLevel,
    CrystalLevel,
    SkillsOpened,
    DiamondsSpent,
    AdsWatched,
    EquipmentComposed,
    EquipmentStrengthened,
    EquipmentSmelted,
    GemsComposed,
    CardsDrawn,
    CardsLevelled,
    ArenaFights,
    ArenaWins,
    SignIns,
    ChatLines,
    Friends,
    VipLevel,
    YuanRecharged,
    DaysPlayed,
};

// How much of each kind of deed a player has done in all. A copy marks the moment from which a goal counts.
struct DeedTotals {
    static constexpr std::string_view kKey = "deeds";

    std::map<Measure, double> sums;

    double operator[](Measure measure) const { return sums.contains(measure) ? sums.at(measure) : 0; }
    void fields(auto& field) { field("sums", sums); }
};

// A row of a table with the columns "refTyp", "amount1", "amount1Unit" and, for a level to reach, "amount2". Many
// are looked at for every deed, so a feature keeps its table's goals in TableGoals rather than make them afresh.
class Goal {
public:
    explicit Goal(const RowData& row);

    // Whether the deed may have brought the goal nearer.
    bool isMovedBy(const Deed& deed) const;
    bool isBigNumber() const { return measure_ == Measure::GoldEarned || measure_ == Measure::TeamDamage; }
    // Deeds count from `start`. What a player has or is, such as a level, counts whenever it was gained.
    double progress(const Player& player, const DeedTotals& start) const;
    bool isReached(const Player& player, const DeedTotals& start) const;

private:
    Measure measure_;
    int level_;     // of HeroesAtLevel
    double target_; // the amount that reaches it
};

// The goals of all rows of a table, worked out once; a feature keeps them with the Tables.
class TableGoals {
public:
    explicit TableGoals(DataTable& table);

    // The goal of a row of that table.
    const Goal& operator[](int id) const { return goals_.at(id); }
    // The rows whose goals the deed may have moved, by id.
    const std::vector<std::pair<int, const Goal*>>& movedBy(Deed::Kind kind) const { return movedBy_.at(kind); }

private:
    std::map<int, Goal> goals_;
    std::vector<std::vector<std::pair<int, const Goal*>>> movedBy_; // by Deed::Kind
};

} // namespace orvane::server
