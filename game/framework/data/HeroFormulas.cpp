/*
 * Works out a hero's damage at a level and the price of raising that level. Damage is a cubic
 * whose coefficients come from a table row. Prices are read per level and slot, and
 * affordableLevels() adds them up until the gold or a level limit stops it.
 */
#include "game/framework/data/HeroFormulas.h"

#include "game/framework/data/DataTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvane {
namespace {

// A cost's further digits only give its power of ten.
constexpr std::size_t kSignificantCostDigits = 15;

} // namespace

// Missing coefficients count as 0: "5|2" gives 5, 2, 0 and 0.
ValueFactor2 ValueFactor2::fromRow(const RowData& row) {
    constexpr std::size_t kCoefficients = 4;
    std::vector<std::string> pieces;
    csvline_populate(pieces, row.getStringData("damage"), '|');
    pieces.resize(kCoefficients);
    const auto number = [&](int index) { return static_cast<float>(std::strtod(pieces[index].c_str(), nullptr)); };
    return {number(0), number(1), number(2), number(3), row.getStringData("damageUnit")};
}

// The second and fourth coefficients are subtracted: 1, 2, 3 and 4 at level 2 give 8 - 8 + 6 - 4 =
// 2.
ValueUnit ValueFactor2::damageAt(int level) const {
    // The terms are single precision and their sum double precision, on every peer.
    const auto l = static_cast<float>(level);
    const double cubic = d0 * l * l * l;
    const double square = d1 * l * l;
    const double linear = d2 * l;
    return {cubic - square + linear - d3, unit};
}

ValueUnit levelStepCost(DataTable& upgradeCosts, int slot, int level) {
    const RowData* row = upgradeCosts.searchDataById(level);
    if (!row) return {};
    const std::string& digits = row->getStringData("type" + std::to_string(slot));
    const std::string kept = digits.substr(0, kSignificantCostDigits);
    // A cost of 17 digits keeps its first 15 and is multiplied by 10 to the power of 2.
    return {std::pow(10.0, digits.size() - kept.size()) * std::strtod(kept.c_str(), nullptr), ""};
}

LevelPurchase affordableLevels(DataTable& upgradeCosts, int slot, int level, int nextSkillLevel, int wanted,
                               const ValueUnit& gold) {
    // Stops one short of the next skill level: from level 10 with a skill at 25, at most 14 levels
    // are bought. A limit of 0 or less skips the loop and buys nothing.
    const int most = std::min({wanted, nextSkillLevel - 1 - level, kMaxHeroLevel - level});
    LevelPurchase purchase;
    while (purchase.levels < most) {
        const ValueUnit total = purchase.cost + levelStepCost(upgradeCosts, slot, level + purchase.levels);
        if (!(gold >= total)) break;
        purchase = {purchase.levels + 1, total};
    }
    return purchase;
}

} // namespace orvane
