#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {

class Node;

// The finger on the screen, in world space.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

// What a listener does; name only the parts you need, in this order.
struct TouchHandlers {
    // Whether a touch that this listener claims is kept from the listeners behind it.
    bool swallow = false;
    // Asked for every touch, wherever it lands and even if the node is hidden; true claims the touch.
    std::function<bool(const Touch&)> began = {};
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
    std::function<void(const Touch&)> cancelled = {};
    // The mouse wheel, turned over the node and not over something that covers it. Notches are positive away from the
    // user. True stops the search for a taker.
    std::function<bool(float notches)> wheel = {};
};

// One node's ear for touches, made by `Node::addTouchListener` and owned by that node. Listeners are asked from the
// frontmost node to the hindmost; a paused node's are skipped.
class TouchListener : public Ref {
public:
    TouchListener(Node* node, TouchHandlers handlers) : node_(node), handlers_(std::move(handlers)) {}

    // Set inside `began`, it applies to that very touch.
    void setSwallowTouches(bool swallow) { handlers_.swallow = swallow; }
    bool isSwallowingTouches() const { return handlers_.swallow; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Null once the listener was removed or the node is gone.
    Node* getNode() const { return node_; }

private:
    friend class Node;
    friend class TouchDispatcher;

    Node* node_;
    TouchHandlers handlers_;
    bool enabled_ = true;
};

} // namespace engine
