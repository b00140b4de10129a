#pragma once

#include "game/framework/Engine.h"

namespace orvane {

// The dimmed backdrop from which most screens derive. It takes no touches: a screen's layout does that.
class TransLayer : public ColorLayer {
public:
    static constexpr int kDimOpacity = 180;

    static TransLayer* create() { return make<TransLayer>(); }
    bool init() override;
};

} // namespace orvane
