#pragma once

#include "engine/render/Bitmap.h"

#include <array>

namespace engine {

// In pixels of the window, with the colour multiplied by the alpha and the texture position as a fraction.
struct DrawVertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

// Four corners of one colour, in order round the edge from the picture's top left. A triangle repeats its last.
struct Quad {
    std::array<DrawVertex, 4> corners;

    Rect bounds() const;
    // A rectangle that is neither turned nor skewed; it may be mirrored.
    bool isUpright() const;
    // The part of an upright quad that lies in the box, showing the same part of its picture as before.
    Quad croppedTo(const PixelBox& box) const;
};

} // namespace engine
