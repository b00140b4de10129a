/*
 * Shows a percentage by refitting the main picture: changes of percentage, size or texture lead to
 * fitPictures, which works from percent_.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {

void LoadingBar::setPercent(float percent) {
    // Written so that the NaN of "0 out of 0" reads as empty.
    percent_ = percent > 0 ? std::min(percent, kFull) : 0;
    fitPictures();
}

Size LoadingBar::getVirtualRendererSize() const {
    // Measures the whole texture, since the sprite's own rectangle may be cut to the filled share.
    const Texture* texture = getVirtualRenderer()->getTexture();
    return texture ? texture->getSize() * (1 / Director::getInstance()->getContentScaleFactor()) : Size{};
}

void LoadingBar::fitPictures() {
    Sprite& bar = *getVirtualRenderer();
    const float share = percent_ / kFull;
    if (const Texture* texture = bar.getTexture()) {
        const Size pixels = texture->getSize();
        // At 25 percent a plain texture 200 pixels wide shows its left 50; a sliced one keeps all
        // 200 and is drawn narrower.
        bar.setTextureRect({0, 0, pixels.width * (isScale9Enabled() ? 1 : share), pixels.height});
    }
    fit(bar);
    bar.setContentSize({getContentSize().width * share, getContentSize().height});
    bar.setPosition(bar.getContentSize().center());
    bar.setVisible(share > 0);
}

void LoadingBar::copyProperties(const Node& source) {
    // Set first, because the base copy ends in fitPictures.
    if (const auto* bar = dynamic_cast<const LoadingBar*>(&source)) percent_ = bar->percent_;
    PictureWidget::copyProperties(source);
}

} // namespace engine
