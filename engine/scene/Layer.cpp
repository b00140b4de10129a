/*
 * Gives layers the window size and the middle as pivot, and fills the coloured ones with the tint
 * that draw receives.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setPlacedByCorner(true);
    setAnchorPoint(anchor::kCenter);
    Node::setContentSize(Director::getInstance()->getWinSize());
}

ColorLayer* ColorLayer::create(Color color, int opacity) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    return layer;
}

ColorLayer* ColorLayer::create(Color color, int opacity, Size size) {
    ColorLayer* layer = create(color, opacity);
    // Replaces the window size from the Layer constructor.
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer() {
    // Values for a layer made without create, which sets both anew.
    setColor(colors::kBlack);
    setOpacity(0);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect({{}, getContentSize()}, state.transform, state.tint);
}

} // namespace engine
