#pragma once

#include "game/battle/views/UIFighter.h"

namespace orvane {

// The player's crystal on the formation panel: a still picture on its shadow.
class UICrystal : public UIFighter {
public:
    static UICrystal* create() { return make<UICrystal>(); }
    bool init() override;
};

} // namespace orvane
