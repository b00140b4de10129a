#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

// The stencil hangs under a hidden holder: there it runs its actions like any child, but is only drawn from here.
ClippingNode::ClippingNode(Node* stencil) : stencil_(stencil) {
    Node* holder = Node::create();
    holder->setVisible(false);
    holder->addChild(stencil);
    addProtectedChild(holder);
}

void ClippingNode::drawContents(Renderer& renderer, const DrawState& state) {
    if (getChildren().empty()) return;
    renderer.beginMaskedContent();
    Node::drawContents(renderer, state);
    renderer.beginMask();
    if (stencil_) stencil_->visit(renderer, {state.transform, {}});
    if (alphaThreshold_ < 1) renderer.hardenMask(alphaThreshold_);
    renderer.endMask(inverted_);
}

} // namespace engine
