#pragma once

#include "game/framework/Engine.h"

namespace orvane {

// The base of a draw's result and of a new card's reveal: a shade that takes every touch, a banner, and the strip
// across the middle of the screen on which things appear.
class DrawStage : public ColorLayer {
protected:
    explicit DrawStage(const char* bannerMovement);

    Node* strip() const { return strip_; }
    // At a place in the strip.
    void burst(const char* movement, Vec2 position);

private:
    Node* strip_;
};

} // namespace orvane
