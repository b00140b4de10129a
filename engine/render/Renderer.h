#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

#include <span>

namespace engine {

class TextLayout;
struct TextFormat;

// A corner of a triangle: where it lies in the node's space, and which texture pixel (from the top left) it shows.
struct MeshVertex {
    Vec2 position;
    Vec2 texel;
};

// Collects what the nodes draw into batches and sends them to the graphics device. Owned by the view and handed to
// `Node::draw`. Every `transform` maps to world space; what ends up off screen, clipped or covered costs nothing.
class Renderer {
public:
    // What a subtree may change for its own drawing, and puts back afterwards.
    struct Scope {
        PixelBox clip;
        float globalZ = 0;
    };

    explicit Renderer(Device device) : device_(std::move(device)) {}

    void beginFrame(const Affine& worldToPixels, const Rect& visibleWorld, Color backdrop);
    void endFrame() { drawList_.submit(device_, backdrop_); }
    // The frame drawn last, and the device it went to.
    DrawList& getDrawList() { return drawList_; }
    const Device& getDevice() const { return device_; }

    // `source` is in texture pixels from the top left, `target` in the node's space.
    void drawImage(Texture& texture, const Rect& source, const Rect& target, const Affine& transform, Tint tint,
                   Blend blend = Blend::Normal);
    void drawTriangles(Texture& texture, std::span<const MeshVertex> corners, const Affine& transform, Tint tint,
                       Blend blend = Blend::Normal);
    void fillRect(const Rect& target, const Affine& transform, Tint tint);
    // With `outline` above 0, draws the characters grown by that many points.
    void drawText(const TextLayout& layout, const TextFormat& format, float outline, const Affine& transform,
                  Tint tint);
    bool isOnScreen(const Rect& box, const Affine& transform) const;

    Scope getScope() const { return scope_; }
    void restoreScope(const Scope& scope) { scope_ = scope; }
    // Narrows the clip; false when nothing is left of it.
    bool clipTo(const Rect& worldBox);
    void setGlobalZ(float z);

    // In this order: the content is drawn, then the mask, and the content stays where the mask is opaque.
    void beginMaskedContent();
    void beginMask();
    // Optional: makes the mask opaque where its alpha is above `threshold` (0 to 1), and clear elsewhere.
    void hardenMask(float threshold);
    void endMask(bool inverted);

private:
    Material material(SDL_Texture* texture, bool blends) const;
    bool touchesClip(const Rect& pixels) const;
    PixelBox solidPixels(const Rect& target, const Affine& toPixels, Pixel color) const;

    Device device_;
    DrawList drawList_;
    GlyphAtlas glyphs_;
    Affine worldToPixels_;
    Color backdrop_;
    Scope scope_;
    int maskDepth_ = 0;
};

} // namespace engine
