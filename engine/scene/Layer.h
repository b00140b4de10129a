#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node of the design size that is placed by its corner and scales and turns about its middle.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

// A layer filled with its colour at its opacity, neither of which reaches the children. Starts as clear black.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color = colors::kBlack, int opacity = 0);
    static ColorLayer* create(Color color, int opacity, Size size);
    ColorLayer();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
