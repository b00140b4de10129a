#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where the stencil, a node placed in this node's space and never itself seen, is opaque.
// For a plain rectangle, `Node::setClippingEnabled` is much cheaper.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil);

    // Shows the children only where the stencil is clear.
    void setInverted(bool inverted) { inverted_ = inverted; }
    // Below 1, a pixel of the stencil counts fully if its alpha is above this, and otherwise not at all. At 1, the
    // default, the children fade with the stencil's edge.
    void setAlphaThreshold(float alpha) { alphaThreshold_ = alpha; }

protected:
    void drawContents(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

} // namespace engine
