#pragma once

#include "engine/scene/Touch.h"

#include <vector>

namespace engine {

// Carries the one finger, and the mouse wheel, to the running scene's listeners. Owned by the director.
// Points are in world space.
class TouchDispatcher {
public:
    void press(Vec2 point);
    void move(Vec2 point);
    void lift(Vec2 point);
    void cancel();
    void turnWheel(Vec2 point, float notches);

    // The listeners that claimed the current touch, frontmost first.
    const std::vector<RefPtr<TouchListener>>& getClaimants() const { return claimants_; }

private:
    using Listeners = std::vector<RefPtr<TouchListener>>;
    using Phase = std::function<void(const Touch&)> TouchHandlers::*;

    static Listeners listenersFrontToBack();
    void follow(Vec2 point);
    void deliver(Listeners listeners, Phase phase) const;

    Touch touch_;
    Listeners claimants_;
};

} // namespace engine
