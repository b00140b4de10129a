/*
 * Draws an optional colour and keeps an optional picture as large as the panel. background() makes
 * the sprite on first use, so code that must not create one tests background_ for null.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

Panel* Panel::create(Size size) {
    auto* panel = make<Panel>();
    panel->setContentSize(size);
    return panel;
}

Panel::Panel() {
    setAnchorPoint(anchor::kBottomLeft);
}

void Panel::setBackgroundColor(Color color, int opacity) {
    fill_ = {color, static_cast<std::uint8_t>(opacity)};
}

void Panel::setBackgroundImage(std::string_view path, const Insets& capInsets) {
    background().setTexture(path);
    background().setCapInsets(capInsets);
    // A sprite created just now has missed the earlier size changes.
    fitBackground();
}

Sprite& Panel::background() {
    if (!background_) {
        background_ = Sprite::create();
        background_->setAnchorPoint(anchor::kBottomLeft);
        // The negative order puts the picture behind the children.
        addProtectedChild(background_, -1);
    }
    return *background_;
}

void Panel::fitBackground() {
    if (background_) background_->setContentSize(getContentSize());
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
    // An opacity of 0, the default, means no colour.
    if (fill_.opacity > 0) renderer.fillRect({{}, getContentSize()}, state.transform, fill_ * state.tint);
}

void Panel::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* panel = dynamic_cast<const Panel*>(&source);
    if (!panel) return;
    fill_ = panel->fill_;
    // Tests the source's sprite first, so that copying a panel without a picture creates none
    // here.
    if (panel->background_) background().copyProperties(*panel->background_);
}

} // namespace engine
