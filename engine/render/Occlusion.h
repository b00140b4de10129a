#pragma once

#include "engine/render/PixelBox.h"

#include <span>
#include <vector>

namespace engine {

// The parts of the window that something opaque has covered, while a frame is gone through from front to back.
// Owned by the draw list.
class Occlusion {
public:
    void clear() { covers_.clear(); }
    void cover(const PixelBox& box);
    // What can still be seen of the box, in pieces that do not overlap. Valid until the next call.
    std::span<const PixelBox> uncovered(const PixelBox& box);

private:
    void subtract(const PixelBox& cover);

    std::vector<PixelBox> covers_;
    std::vector<PixelBox> pieces_;
};

} // namespace engine
