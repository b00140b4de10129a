#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// Whole pixels, from the top left.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    static constexpr PixelBox between(int left, int top, int right, int bottom) {
        return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    }
    // The pixels whose centres the rectangle holds, those that it touches, and those that it covers completely.
    static PixelBox nearest(const Rect& rect);
    static PixelBox around(const Rect& rect);
    static PixelBox inside(const Rect& rect);

    constexpr bool operator==(const PixelBox&) const = default;

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr int area() const { return width * height; }
    constexpr bool isEmpty() const { return area() == 0; }
    constexpr Rect toRect() const { return {x, y, width, height}; }

    constexpr PixelBox intersection(const PixelBox& other) const {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                       std::min(bottom(), other.bottom()));
    }
};

} // namespace engine
