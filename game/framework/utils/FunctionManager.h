#pragma once

#include "game/framework/utils/Singleton.h"

namespace orvane {

// A gated feature; the value is its row in the SYSTEM table, and for the toolbar's features also the item's tag.
enum class FUNCTION_TYPE {
    Heroes = 1,
    Cards = 2,
    Equipment = 3,
    Tasks = 4,
    Shop = 6,
    Arena = 20001,
    Ranking = 20002,
    Social = 20003,
    Chat = 20004,
};

// Opens features as the player passes stages.
class FunctionManager : public Singleton<FunctionManager> {
public:
    // When the feature is still closed, a toast tells the player which stage opens it.
    bool isFunctionOpen(FUNCTION_TYPE id) const;
};

} // namespace orvane
