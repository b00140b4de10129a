#pragma once

#include "game/framework/Model.h"

namespace orvane {

// Hands the items of a reply's "pack" to the models that own them. It holds nothing itself and sends no events.
class BackpackModel : public Model<BackpackModel, Lifetime::Process> {
public:
    // Each element's "amount" is the player's new total of its "templateId".
    void updateBackpack(JsonView pack);
};

} // namespace orvane
