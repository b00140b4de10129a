/*
 * Turns the text cells of a row into typed values. The numeric getters fetch their text through
 * getStringData, which asks the table for the column's index. An unknown column, a row that is too
 * short and an empty cell therefore all look alike: empty text, or -1 as a number.
 */
#include "game/framework/data/RowData.h"

#include "game/framework/data/DataTable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace orvane {
namespace {

constexpr int kMissing = -1;

} // namespace

int RowData::getIntData(std::string_view column) const {
    const std::string& cell = getStringData(column);
    if (cell.empty()) return kMissing;
    // Text without leading digits gives 0, and a value beyond int is held at the nearest bound.
    return static_cast<int>(std::clamp<long long>(std::strtoll(cell.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

long long RowData::getLongData(std::string_view column) const {
    const std::string& cell = getStringData(column);
    if (cell.empty()) return kMissing;
    constexpr double kLargest = 0x1p63 - 1024; // the last double that a 64-bit integer holds
    const double value = std::strtod(cell.c_str(), nullptr);
    // NaN passes through clamp unchanged, and converting it to an integer is undefined, so it is
    // replaced by 0 first.
    return std::isnan(value) ? 0 : static_cast<long long>(std::clamp(value, -kLargest, kLargest));
}

float RowData::getFloatData(std::string_view column) const {
    const std::string& cell = getStringData(column);
    return cell.empty() ? kMissing : std::strtof(cell.c_str(), nullptr);
}

const std::string& RowData::getStringData(std::string_view column) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const int index = table_->getFieldIndex(column);
    return index >= 0 && index < std::ssize(cells_) ? cells_[index] : none;
}

} // namespace orvane
