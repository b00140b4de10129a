#pragma once

#include "engine/scene/Layer.h"

namespace orvane {

// The login scene's layer for making a new account.
class LayerRegister : public engine::Layer {
public:
    static LayerRegister* create() { return engine::make<LayerRegister>(); }
    bool init() override;
};

} // namespace orvane
