/*
 * Holds the main sprite, its path and the slicing settings, and refits the sprite when one of them
 * or the content size changes. Refitting goes through the virtual fitPictures, which a subclass
 * may replace while still using fit for the common part.
 */
#include "engine/ui/PictureWidget.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

Insets thirdsOf(const Texture* texture) {
    const Size third = texture ? texture->getSize() * (1.f / 3) : Size{};
    return {third.width, third.height, third.width, third.height};
}

} // namespace

PictureWidget::PictureWidget() : picture_(addSprite()) {}

Sprite* PictureWidget::addSprite() {
    Sprite* sprite = Sprite::create();
    addProtectedChild(sprite);
    return sprite;
}

void PictureWidget::setContentSize(Size size) {
    Widget::setContentSize(size);
    // From here on, loading a picture no longer changes the size.
    ignoreContentAdaptWithSize(false);
}

Size PictureWidget::getVirtualRendererSize() const {
    return picture_->getPictureSize();
}

void PictureWidget::setScale9Enabled(bool enabled) {
    sliced_ = enabled;
    fitPictures();
}

void PictureWidget::setCapInsets(const Insets& pixels) {
    capInsets_ = pixels;
    setScale9Enabled(true);
}

void PictureWidget::loadMainPicture(std::string_view path) {
    if (path == path_) return;
    path_ = path;
    picture_->setTexture(path);
    // The size comes first, since fitting reads it.
    refreshSize();
    fitPictures();
}

void PictureWidget::fit(Sprite& sprite) const {
    // Without insets, a 90 by 60 texture gets borders of 30 at the sides and 20 above and below.
    const Insets slices = capInsets_ == Insets{} ? thirdsOf(sprite.getTexture()) : capInsets_;
    sprite.setCapInsets(sliced_ ? slices : Insets{});
    sprite.setContentSize(getContentSize());
    sprite.setPosition(getContentSize().center());
}

void PictureWidget::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* other = dynamic_cast<const PictureWidget*>(&source);
    if (!other) return;
    capInsets_ = other->capInsets_;
    sliced_ = other->sliced_;
    loadMainPicture(other->path_);
    // Needed as well, because loading returns early when the path is the same.
    fitPictures();
}

} // namespace engine
