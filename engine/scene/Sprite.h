#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored in its middle and stretched over its content box, plainly or in nine slices.
// A file that is missing is reported and leaves the sprite empty.
class Sprite : public Node {
public:
    static Sprite* create(std::string_view path = {});
    Sprite();

    // Each of these three also sets the content size to that of the picture. An empty path shows nothing.
    void setTexture(std::string_view path);
    void setTexture(Texture* texture);
    // Shows only a part of the texture, in pixels from its top left.
    void setTextureRect(const Rect& pixels);
    Texture* getTexture() const { return texture_; }
    // The unstretched size in points.
    Size getPictureSize() const;

    // Keeps borders of these widths unstretched; all zero stretches the whole picture.
    void setCapInsets(const Insets& pixels) { capInsets_ = pixels; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }
    // Draws the picture without its colours, as for something disabled.
    void setGrayscale(bool grayscale) { grayscale_ = grayscale; }

    void copyProperties(const Node& source) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawSlices(Renderer& renderer, Texture& texture, const DrawState& state) const;

    RefPtr<Texture> texture_;
    Rect textureRect_;
    Insets capInsets_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool grayscale_ = false;
};

} // namespace engine
