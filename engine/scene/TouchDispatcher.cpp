/*
 * Offers a press to the listeners of the running scene and the overlay, front to back, and sends
 * the later moves and the lift or cancel to those that claimed it. The order comes from walking
 * the node tree as it is drawn and reversing the result. Handlers may change the tree, so the
 * lists hold references to the listeners, and each is checked again just before its turn.
 */
#include "engine/scene/TouchDispatcher.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

struct Candidate {
    float globalZ;
    TouchListener* listener;
};

// Lists the listeners of a subtree in the order of drawing.
void collect(const Node& node, float globalZ, std::vector<Candidate>& found) {
    // A global order other than zero holds for the whole subtree until a descendant sets its own.
    if (node.getGlobalZOrder() != 0) globalZ = node.getGlobalZOrder();
    const auto order = node.getDrawOrder();
    auto child = order.begin();
    // Children with a negative local order are drawn before the node, so its own listeners come
    // between them and the rest.
    for (; child != order.end() && (*child)->getLocalZOrder() < 0; ++child)
        collect(**child, globalZ, found);
    for (TouchListener* listener : node.getTouchListeners())
        found.push_back({globalZ, listener});
    for (; child != order.end(); ++child)
        collect(**child, globalZ, found);
}

bool isListening(const TouchListener& listener) {
    return listener.isEnabled() && listener.getNode() && listener.getNode()->isActive();
}

} // namespace

TouchDispatcher::Listeners TouchDispatcher::listenersFrontToBack() {
    Director& director = *Director::getInstance();
    std::vector<Candidate> found;
    // While the scene is changing, only the overlay is asked.
    if (director.getRunningScene() && !director.isChangingScene()) collect(*director.getRunningScene(), 0, found);
    collect(*director.getOverlay(), 0, found);
    // Stability keeps the drawing order among equals: A at 0, B at 1 and C at 0 become A, C, B,
    // and are then asked as B, C, A.
    std::ranges::stable_sort(found, {}, &Candidate::globalZ);

    Listeners listeners;
    listeners.reserve(found.size());
    for (auto candidate = found.rbegin(); candidate != found.rend(); ++candidate)
        listeners.emplace_back(candidate->listener);
    return listeners;
}

void TouchDispatcher::press(Vec2 point) {
    // The old claimants must hear of the cancel before touch_ is overwritten with the new press.
    cancel();
    touch_ = {point, point, point};
    for (TouchListener* listener : listenersFrontToBack()) {
        if (!isListening(*listener) || !listener->handlers_.began) continue;
        // Holds the node through the call, as the handler may remove it from the tree.
        const RefPtr<Node> keepAlive = listener->node_;
        if (!listener->handlers_.began(touch_)) continue;
        claimants_.emplace_back(listener);
        if (listener->isSwallowingTouches()) return;
    }
}

void TouchDispatcher::move(Vec2 point) {
    if (point == touch_.location) return;
    follow(point);
    deliver(claimants_, &TouchHandlers::moved);
}

void TouchDispatcher::lift(Vec2 point) {
    follow(point);
    // The claimants are emptied before the handlers run, so a handler that cancels or presses
    // cannot reach them a second time.
    deliver(std::exchange(claimants_, {}), &TouchHandlers::ended);
}

void TouchDispatcher::cancel() {
    deliver(std::exchange(claimants_, {}), &TouchHandlers::cancelled);
}

void TouchDispatcher::turnWheel(Vec2 point, float notches) {
    // What would swallow a touch here also covers everything but its own ancestors from the wheel.
    const Node* cover = nullptr;
    for (TouchListener* listener : listenersFrontToBack()) {
        const Node* node = listener->node_;
        if (!isListening(*listener) || !node->isVisibleInTree() || !node->containsWorldPoint(point)) continue;
        const auto& wheel = listener->handlers_.wheel;
        // If a swallowing button inside a scroll view is the cover, the scroll view still gets the
        // wheel as its ancestor, but a list behind both does not.
        if (wheel && (!cover || cover->isDescendantOf(node)) && wheel(notches)) return;
        if (!cover && listener->isSwallowingTouches()) cover = node;
    }
}

void TouchDispatcher::follow(Vec2 point) {
    touch_.previousLocation = std::exchange(touch_.location, point);
}

void TouchDispatcher::deliver(Listeners listeners, Phase phase) const {
    for (TouchListener* listener : listeners) {
        const RefPtr<Node> keepAlive = listener->node_;
        const auto& handler = listener->handlers_.*phase;
        if (handler && isListening(*listener)) handler(touch_);
    }
}

} // namespace engine
