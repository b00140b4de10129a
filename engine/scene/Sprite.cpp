/*
 * Draws part of a texture stretched over the node's content box, as one image or, with cap insets,
 * as a grid of three by three. Texture rectangles and insets are in pixels, boxes in points, and
 * the director's content scale factor converts between them. Setting a texture resets the
 * rectangle shown and the content size, so a rectangle or size of your own has to be set
 * afterwards.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <array>

namespace engine {
namespace {

// The four edges of three slices along one axis, in the picture and in the box that it is stretched over.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// With caps of 10 and 10, a 30 pixel picture, a 100 point box and a scale factor of 2, the source
// cuts are 0, 10, 20, 30 and the target cuts 0, 5, 95, 100. In a box of 6 points the caps shrink
// to 3 each and the middle vanishes.
Cuts cut(float pictureLength, float boxLength, float firstCap, float lastCap) {
    // Caps that meet or overlap still leave a sliver to stretch.
    const float fitPicture = std::min(1.f, (pictureLength - 1) / std::max(firstCap + lastCap, 1.f));
    // Caps of 10 and 10 in a 20 pixel picture are scaled by 19 / 20 to 9.5 each, which leaves one
    // pixel between them.
    const float first = firstCap * fitPicture;
    const float last = lastCap * fitPicture;
    // In a box too small for both caps, they shrink alike.
    const float pointsPerPixel = 1 / Director::getInstance()->getContentScaleFactor();
    const float fitBox = std::min(pointsPerPixel, boxLength / std::max(first + last, 1.f));
    return {{0, first, pictureLength - last, pictureLength}, {0, first * fitBox, boxLength - last * fitBox, boxLength}};
}

} // namespace

Sprite* Sprite::create(std::string_view path) {
    auto* sprite = make<Sprite>();
    sprite->setTexture(path);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint(anchor::kCenter);
}

void Sprite::setTexture(std::string_view path) {
    setTexture(path.empty() ? nullptr : Director::getInstance()->getTextureCache().load(path));
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    // A null texture gives an empty rectangle, so the content size becomes zero as well.
    setTextureRect(texture ? texture->getRect() : Rect{});
}

void Sprite::setTextureRect(const Rect& pixels) {
    textureRect_ = pixels;
    setContentSize(getPictureSize());
}

Size Sprite::getPictureSize() const {
    return textureRect_.size * (1 / Director::getInstance()->getContentScaleFactor());
}

void Sprite::copyProperties(const Node& source) {
    Node::copyProperties(source);
    const auto* sprite = dynamic_cast<const Sprite*>(&source);
    if (!sprite) return;
    // The fields are assigned directly because setTexture would reset the texture rectangle and
    // the content size.
    texture_ = sprite->texture_;
    textureRect_ = sprite->textureRect_;
    capInsets_ = sprite->capInsets_;
    blend_ = sprite->blend_;
    flippedX_ = sprite->flippedX_;
    flippedY_ = sprite->flippedY_;
    grayscale_ = sprite->grayscale_;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_) return;
    const Size size = getContentSize();
    DrawState flipped = state;
    // Mirrors inside the box: x becomes width - x, so the picture flips without leaving its place.
    if (flippedX_) flipped.transform = flipped.transform * Affine{.a = -1, .tx = size.width};
    if (flippedY_) flipped.transform = flipped.transform * Affine{.d = -1, .ty = size.height};

    Texture& texture = grayscale_ ? texture_->getGrayscale() : *texture_;
    // At the picture's own size nine slices would look the same as the whole picture, so one image
    // is enough.
    if (capInsets_ != Insets{} && size != getPictureSize()) return drawSlices(renderer, texture, flipped);
    renderer.drawImage(texture, textureRect_, {{}, size}, flipped.transform, flipped.tint, blend_);
}

void Sprite::drawSlices(Renderer& renderer, Texture& texture, const DrawState& state) const {
    const Size size = getContentSize();
    // One test for the whole box spares nine draws when it is out of sight.
    if (!renderer.isOnScreen({{}, size}, state.transform)) return;
    const Cuts across = cut(textureRect_.size.width, size.width, capInsets_.left, capInsets_.right);
    const Cuts down = cut(textureRect_.size.height, size.height, capInsets_.top, capInsets_.bottom);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source{textureRect_.minX() + across.source[column], textureRect_.minY() + down.source[row],
                              across.source[column + 1] - across.source[column],
                              down.source[row + 1] - down.source[row]};
            // Source rows count from the top but the target's y grows upwards. In a box 100 high
            // with cuts 0, 5, 95, 100, row 0 lands at y 95 with height 5.
            const Rect target{across.target[column], size.height - down.target[row + 1],
                              across.target[column + 1] - across.target[column],
                              down.target[row + 1] - down.target[row]};
            renderer.drawImage(texture, source, target, state.transform, state.tint, blend_);
        }
    }
}

} // namespace engine
