#pragma once

#include "game/framework/net/JsonView.h"
#include "game/framework/utils/ValueUnit.h"

namespace orvane {

// A big number as the server writes it: {"value": 1.5, "unit": "K"}.
inline ValueUnit readBigNumber(JsonView number) {
    return {number["value"].asDouble(), number["unit"].asString()};
}

} // namespace orvane
