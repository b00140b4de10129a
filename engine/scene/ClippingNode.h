#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where the stencil, a node placed in this node's space and never itself seen, is opaque.
// For a plain rectangle, `Node::setClippingEnabled` is much cheaper.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil);

    Node* getStencil() const { return stencil_; }
    // Shows the children only where the stencil is clear.
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void drawContents(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
};

} // namespace engine
