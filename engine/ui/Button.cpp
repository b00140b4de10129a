/*
 * Shows one of three sprites, for the normal, pressed and disabled states, and derives a look from
 * the normal one when a state has no picture of its own. Each state handler goes through showOnly,
 * which clears the scale, tint and grey that an earlier state left on the sprite, so effects do
 * not pile up. The state has to be refreshed after a pressed or disabled picture changes, since
 * that decides which look applies.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.08f;

} // namespace

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    auto* button = make<Button>();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

Button::Button() : pressed_(addSprite()), disabled_(addSprite()) {
    setTouchEnabled(true);
    showOnly(getNormalRenderer());
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadLook(Sprite& sprite, std::string_view path) {
    sprite.setTexture(path);
    // Has to follow setTexture, which has just set the sprite's content size to that of the
    // picture.
    fit(sprite);
    refreshPressState();
}

bool Button::hasPressedTexture() const {
    return pressed_->getTexture() != nullptr;
}

void Button::fitPictures() {
    for (Sprite* sprite : {getNormalRenderer(), pressed_, disabled_})
        fit(*sprite);
}

void Button::showOnly(Sprite* picture) {
    for (Sprite* sprite : {getNormalRenderer(), pressed_, disabled_})
        sprite->setVisible(sprite == picture);
    // Only the picture shown is reset; a hidden one keeps its effects until it is shown again.
    picture->setScale(1);
    picture->setColor(colors::kWhite);
    picture->setGrayscale(false);
}

void Button::greyCaptions(bool greyed) {
    // Reaches direct children only; a caption nested deeper keeps its outline.
    for (const auto& child : getChildren())
        if (auto* caption = dynamic_cast<Text*>(&*child)) caption->getVirtualRenderer()->setOutlineGreyed(greyed);
}

void Button::onPressStateChangedToNormal() {
    greyCaptions(false);
    showOnly(getNormalRenderer());
}

void Button::onPressStateChangedToPressed() {
    greyCaptions(false);
    if (hasPressedTexture()) return showOnly(pressed_);
    // Resets the sprite before the effect, so pressing twice still gives a scale of 1.08 and not
    // 1.08 times that.
    showOnly(getNormalRenderer());
    if (isScale9Enabled()) return getNormalRenderer()->setColor(colors::kGray);
    getNormalRenderer()->setScale(kPressedScale);
}

void Button::onPressStateChangedToDisabled() {
    greyCaptions(true);
    if (disabled_->getTexture()) return showOnly(disabled_);
    showOnly(getNormalRenderer());
    getNormalRenderer()->setGrayscale(true);
}

void Button::copyProperties(const Node& source) {
    if (const auto* button = dynamic_cast<const Button*>(&source)) {
        // Only the textures are taken over, as visibility and effects follow from the press state,
        // which is refreshed at the end.
        pressed_->setTexture(button->pressed_->getTexture());
        disabled_->setTexture(button->disabled_->getTexture());
    }
    PictureWidget::copyProperties(source);
    refreshPressState();
}

} // namespace engine
