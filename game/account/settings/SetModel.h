#pragma once

#include "game/framework/Model.h"

namespace orvane {

enum class SETTING_OBS_TYPE {
    Renamed,
    GiftReceived, // with a tagElementInfo
};

// Applies a new nickname or a gift code's items to the player, and says how it went. Holds no state.
class SetModel : public Model<SetModel, Lifetime::Process> {
public:
    void parseChangeData(JsonView data);
    void parseExchangeData(JsonView data);
};

} // namespace orvane
