/*
 * Works out item row ids, material costs, smelting yields and composing amounts from the tables
 * its callers pass in, and keeps no state between calls. An id is the template id with the level
 * appended in decimal digits. The smelting sum rebuilds such ids to visit each paid level of a
 * template.
 */
#include "game/framework/data/ItemFormulas.h"

#include "game/framework/data/DataTable.h"

#include <cmath>
#include <utility>

namespace orvane {

namespace {

constexpr float kSmeltingReturn = 0.7f;

// The template's digits followed by the level's, which take up at least the zeros of `levelField`.
int appendLevel(int templateId, int level, std::int64_t levelField) {
    // A negative level adds no digits, so the template id itself comes back.
    if (level < 0) return templateId;
    // Template 12001 at level 25 with a field of 1000 gives 12001025; level 1000 would widen the
    // field to 10000.
    while (level >= levelField)
        levelField *= 10;
    // The product is formed in double because it can exceed an int; a result outside the range
    // becomes -1 instead of wrapping.
    const double id = static_cast<double>(templateId) * static_cast<double>(levelField) + level;
    return id < 0 || id > std::numeric_limits<int>::max() ? -1 : static_cast<int>(id);
}

} // namespace

int equipRowId(int templateId, int level) {
    return appendLevel(templateId, level, 1000);
}

int cardRowId(int templateId, int level) {
    return appendLevel(templateId, level, 100);
}

std::map<int, std::int64_t> equipStepCost(const RowData& equipRow) {
    std::map<int, std::int64_t> cost;
    for (const auto& [itemColumn, amountColumn] : {std::pair{"item1", "amount1"}, std::pair{"item2", "amount2"}}) {
        const int material = equipRow.getIntData(itemColumn);
        const std::int64_t amount = equipRow.getLongData(amountColumn);
        // An empty cell reads as -1, so a pair counts only when both its material and its amount
        // are filled in.
        if (material != -1 && amount != -1) cost.emplace(material, amount);
    }
    return cost;
}

int smeltingYield(DataTable& tools, DataTable& equips, int templateId, int level) {
    const auto rowAt = [&](int rowLevel) { return equips.searchDataById(equipRowId(templateId, rowLevel)); };
    if (!rowAt(1) || !rowAt(level)) return 0;

    const RowData* tool = tools.searchDataById(templateId);
    std::int64_t worth = tool ? tool->getLongData("cardToDebris") : 0;
    for (int paidLevel = 1; paidLevel <= level; ++paidLevel) {
        const RowData* row = rowAt(paidLevel);
        if (const std::int64_t paid = row ? row->getLongData("amount1") : -1; paid != -1) worth += paid;
    }
    // The share is rounded up: a worth of 15 gives 10.5, which returns 11.
    return static_cast<int>(std::ceil(kSmeltingReturn * static_cast<float>(worth)));
}

std::int64_t piecesToCompose(DataTable& tools, int templateId) {
    const RowData* source = tools.searchDataById(templateId);
    const RowData* target = source ? tools.searchDataById(source->getIntData("outputItem")) : nullptr;
    // The link must hold both ways: the output's own row has to name this template in "transNeed",
    // and that row also holds the amount.
    return target && target->getIntData("transNeed") == templateId ? target->getLongData("amount") : kNeverComposes;
}

} // namespace orvane
