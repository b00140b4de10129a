/*
 * Fills the calling thread's two-way map between digits and unit texts and answers lookups from
 * it; initData() also records the lowest and highest digit, the limits within which ValueUnit
 * steps.
 */
#include "game/framework/utils/UnitBase.h"

#include "game/framework/data/DataTable.h"

namespace orvane {

UnitBase* UnitBase::getInstance() {
    thread_local UnitBase instance;
    return &instance;
}

void UnitBase::destroyInstance() {
    *getInstance() = {};
    // These are static, so emptying the instance does not reset them.
    minDigit_ = maxDigit_ = kPlainDigit;
}

void UnitBase::initData(DataTable& unitTable) {
    for (const auto& [id, row] : *unitTable.getTableData()) {
        const int digit = row.getIntData("digit");
        const std::string& unit = row.getStringData("unit");
        digitToUnit_.emplace(digit, unit);
        unitToDigit_.emplace(unit, digit);
    }
    if (digitToUnit_.empty()) return;
    // The map is ordered by digit, so its ends are the limits over all rows added so far.
    minDigit_ = digitToUnit_.begin()->first;
    maxDigit_ = digitToUnit_.rbegin()->first;
}

std::string UnitBase::getUnitByDigit(int digit) const {
    const auto found = digitToUnit_.find(digit);
    return found == digitToUnit_.end() ? std::string() : found->second;
}

int UnitBase::getDigitByUnit(std::string_view unit) const {
    const auto found = unitToDigit_.find(unit);
    return found == unitToDigit_.end() ? kPlainDigit : found->second;
}

} // namespace orvane
