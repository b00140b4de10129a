/*
 * Works out the box round a quad's corners, whether the quad is upright, and how it looks once cut
 * to a pixel box. The cut relies on corners 0 and 2 lying opposite each other.
 */
#include "engine/render/Quad.h"

namespace engine {

Rect Quad::bounds() const {
    const auto& [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    return {left, top, right - left, bottom - top};
}

bool Quad::isUpright() const {
    const auto& [a, b, c, d] = corners;
    return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x;
}

// Clamps each corner into the box, then finds its texture position from how far it now lies along
// the diagonal of the uncut quad. With x from 0 to 100 and u from 0 to 1, a box starting at 25
// gives x 25 and u 0.25. A mirrored quad works too, as offset and extent are then both negative.
// Width and height must not be 0, since both divide.
Quad Quad::croppedTo(const PixelBox& box) const {
    const DrawVertex& first = corners[0];
    const DrawVertex& opposite = corners[2];
    const Vec2 extent = opposite.position - first.position;
    const Rect room = box.toRect();
    Quad cropped = *this;
    // These names are references into `cropped`, while `first` and `opposite` still point at the
    // uncut corners of `*this`.
    for (auto& [position, color, uv] : cropped.corners) {
        position = {std::clamp(position.x, room.minX(), room.maxX()), std::clamp(position.y, room.minY(), room.maxY())};
        uv = {std::lerp(first.uv.x, opposite.uv.x, (position.x - first.position.x) / extent.x),
              std::lerp(first.uv.y, opposite.uv.y, (position.y - first.position.y) / extent.y)};
    }
    return cropped;
}

} // namespace engine
