#pragma once

#include "game/framework/Engine.h"

namespace orvane {

// A speech bubble with one line in the rich text's markup. Owned by the view of the hero who speaks.
class LayerBubble : public Layer {
public:
    static LayerBubble* create(const std::string& text) { return make<LayerBubble>(text); }
    explicit LayerBubble(const std::string& text);

    float getWidth() const;
    // Measured from the bubble's left edge.
    void setTailX(float x);

private:
    Widget* layout_;
};

} // namespace orvane
