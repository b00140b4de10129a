/*
 * Moves a layout button's properties and children into this one, then follows the press state.
 * Each state change first puts the children back to their recorded scales, and a press may then
 * enlarge them anew.
 */
#include "game/framework/ui/CustomButton.h"

namespace orvane {

CustomButton::CustomButton(Button* editorButton, float zoom) : zoom_(zoom) {
    if (!editorButton) return;
    copyProperties(*editorButton);
    // The children move over as they are, so what a screen has already looked up stays good.
    for (Node* child : Children(editorButton->getChildren()))
        addChild(child);
    if (Node* parent = editorButton->getParent()) parent->addChild(this);
    editorButton->removeFromParent();
}

void CustomButton::onPressStateChangedToPressed() {
    // A repeated press without a release would otherwise record the enlarged scale as the resting
    // one.
    restoreChildren();
    Button::onPressStateChangedToPressed();
    if (hasPressedTexture() || isScale9Enabled()) return;

    const float factor = 1 + zoom_;
    getNormalRenderer()->setScale(factor);
    for (Node* child : getChildren()) {
        if (!dynamic_cast<Widget*>(child)) continue;
        // Recorded before scaling: at zoom 0.1 a child at 0.8 grows to 0.88 and later returns to
        // exactly 0.8.
        zoomed_.push_back({child, {child->getScaleX(), child->getScaleY()}});
        child->setScale(child->getScaleX() * factor, child->getScaleY() * factor);
    }
}

void CustomButton::onPressStateChangedToNormal() {
    restoreChildren();
    Button::onPressStateChangedToNormal();
}

void CustomButton::onPressStateChangedToDisabled() {
    restoreChildren();
    Button::onPressStateChangedToDisabled();
}

void CustomButton::restoreChildren() {
    for (const auto& [node, restScale] : zoomed_)
        node->setScale(restScale.x, restScale.y);
    zoomed_.clear();
}

} // namespace orvane
