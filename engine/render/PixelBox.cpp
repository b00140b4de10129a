#include "engine/render/PixelBox.h"

namespace engine {
namespace {

// Less of a pixel than this is the transforms' rounding.
constexpr float kSliver = 0.01f;
// Far outside any window, and small enough that an area fits an int.
constexpr float kFarthest = 1 << 14;

// Each edge moves outwards by `growth` and then outwards to a whole pixel.
PixelBox snapped(const Rect& rect, float growth) {
    const auto down = [growth](float edge) {
        return static_cast<int>(std::floor(std::clamp(edge - growth, -kFarthest, kFarthest)));
    };
    return PixelBox::between(down(rect.minX()), down(rect.minY()), -down(-rect.maxX()), -down(-rect.maxY()));
}

} // namespace

PixelBox PixelBox::nearest(const Rect& rect) {
    // An edge that runs through a pixel's centre goes the same way on both sides, so that the size stays.
    return snapped({rect.origin + Vec2{kSliver, kSliver}, rect.size}, -0.5f);
}

PixelBox PixelBox::around(const Rect& rect) {
    return snapped(rect, -kSliver);
}

PixelBox PixelBox::inside(const Rect& rect) {
    return snapped(rect, kSliver - 1);
}

} // namespace engine
