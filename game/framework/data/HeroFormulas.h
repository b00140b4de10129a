#pragma once

#include "game/framework/utils/ValueUnit.h"

#include <string>

namespace orvane {

class DataTable;
class RowData;

// The arithmetic of hero slots (0 the crystal, 1 to 12 the heroes), which the game and the server must do alike.

constexpr int kMaxHeroLevel = 5000;

// The ROLEBASE id of a slot's row.
constexpr int heroTemplateId(int slot, int stars, int level) {
    return 10'000'000 + slot * 100'000 + stars * 10'000 + level;
}

// The damage polynomial of a ROLEBASE row: d0 L^3 - d1 L^2 + d2 L - d3, in the row's damage unit.
struct ValueFactor2 {
    float d0 = 0, d1 = 0, d2 = 0, d3 = 0;
    std::string unit;

    // Coefficients that the row lacks are 0.
    static ValueFactor2 fromRow(const RowData& row);
    ValueUnit damageAt(int level) const;
};

// The gold for the step from `level` to the next; zero when UPGRADECOST has no such row.
ValueUnit levelStepCost(DataTable& upgradeCosts, int slot, int level);

struct LevelPurchase {
    int levels = 0;
    ValueUnit cost;
};

// As many of the wanted levels as the gold pays for, stopping below the next skill's level and at the cap.
LevelPurchase affordableLevels(DataTable& upgradeCosts, int slot, int level, int nextSkillLevel, int wanted,
                               const ValueUnit& gold);

} // namespace orvane
