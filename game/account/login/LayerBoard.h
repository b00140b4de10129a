#pragma once

#include "engine/scene/Layer.h"

namespace orvane {

// The bulletin: this channel's notice page from the central server, in a frame. Opened by the server list.
class LayerBoard : public engine::Layer {
public:
    static LayerBoard* create() { return engine::make<LayerBoard>(); }
    bool init() override;
};

} // namespace orvane
