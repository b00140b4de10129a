#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <memory>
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
// `Node::draw`. Every `transform` maps to world space; what ends up off screen or clipped away costs nothing.
class Renderer {
public:
    // `source` is in texture pixels from the top left, `target` in the node's space.
    void drawImage(Texture& texture, const Rect& source, const Rect& target, const Affine& transform, Tint tint,
                   Blend blend = Blend::Normal);
    void drawTriangles(Texture& texture, std::span<const MeshVertex> corners, const Affine& transform, Tint tint,
                       Blend blend = Blend::Normal);
    void fillRect(const Rect& target, const Affine& transform, Tint tint);
    // With `outline` above 0, draws the characters grown by that many points.
    void drawText(const TextLayout& layout, const TextFormat& format, float outline, const Affine& transform,
                  Tint tint);
};

} // namespace engine
