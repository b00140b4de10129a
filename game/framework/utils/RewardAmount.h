#pragma once

#include "game/framework/data/ItemIds.h"
#include "game/framework/utils/ValueUnit.h"

#include <cstdint>

namespace orvane {

// A reward's amount as its icon shows it: gold with a unit, anything else in full.
inline std::string rewardAmountText(int templateId, std::int64_t amount) {
    return templateId == item::kGold ? ValueUnit(static_cast<double>(amount), "").toString(false)
                                     : std::to_string(amount);
}

} // namespace orvane
