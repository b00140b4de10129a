#include "engine/render/Occlusion.h"

namespace engine {
namespace {

// A smaller cover would cost more in splinters than it saves in pixels.
constexpr int kSmallestCover = 48 * 48;

} // namespace

void Occlusion::cover(const PixelBox& box) {
    if (box.area() < kSmallestCover) return;
    // A cover that lies wholly behind one in front hides nothing more, and would only be tried again and again.
    for (const PixelBox& earlier : covers_)
        if (earlier.intersection(box) == box) return;
    covers_.push_back(box);
}

std::span<const PixelBox> Occlusion::uncovered(const PixelBox& box) {
    pieces_.clear();
    if (!box.isEmpty()) pieces_.push_back(box);
    // The hindmost covers tend to be the largest, and leave the fewest pieces for the others to cut.
    for (auto cover = covers_.rbegin(); cover != covers_.rend() && !pieces_.empty(); ++cover)
        subtract(*cover);
    return pieces_;
}

void Occlusion::subtract(const PixelBox& cover) {
    // Backwards, so that the pieces added at the end are not looked at again.
    for (std::size_t i = pieces_.size(); i-- > 0;) {
        const PixelBox piece = pieces_[i];
        const PixelBox hole = piece.intersection(cover);
        if (hole.isEmpty()) continue;
        pieces_[i] = pieces_.back();
        pieces_.pop_back();
        for (const PixelBox& rest : {PixelBox::between(piece.x, piece.y, piece.right(), hole.y),
                                     PixelBox::between(piece.x, hole.y, hole.x, hole.bottom()),
                                     PixelBox::between(hole.right(), hole.y, piece.right(), hole.bottom()),
                                     PixelBox::between(piece.x, hole.bottom(), piece.right(), piece.bottom())})
            if (!rest.isEmpty()) pieces_.push_back(rest);
    }
}

} // namespace engine
