#pragma once

#include "engine/scene/Easing.h"
#include "engine/ui/Panel.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

// Base of the views whose content is dragged, flung and wheeled along one axis. It knows one number, the distance
// scrolled from the top or the left; a subclass says how far that may go and moves its content to match.
class Scroller : public Panel {
public:
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    // Being dragged, gliding or in a timed scroll.
    bool isScrolling() const;

    void copyProperties(const Node& source) override;
    void onExit() override;

protected:
    explicit Scroller(Direction direction);

    virtual float getScrollRange() const = 0;
    virtual void placeContent() = 0;
    // After every movement but those that a change of size causes.
    virtual void onScrolled() {}
    // A drag ended at this speed, in points per second towards the content's end.
    virtual void onReleased(float speed);
    // Brings the content to rest after a touch has stopped it.
    virtual void settle();
    virtual void onWheel(float notches);

    bool isVertical() const { return direction_ == Direction::Vertical; }
    // Outside the range while the content is pulled past an end.
    float getScrolled() const { return scrolled_; }
    void scrollTo(float distance, float seconds = 0, Ease curve = Ease::QuartOut);
    // Puts the content there without telling anyone, after its size has changed.
    void reposition(float distance);

    void onTouchIntercepted(TouchEventType type, const Touch& touch) override;
    void onContentSizeChanged() override;

private:
    enum class Gesture {
        None,
        Watched, // a touch is inside the view, but whoever took it has not passed it on
        Held,    // it has not gone far enough to be a drag
        Crossed, // it went across the axis and is left to other views
        Dragged,
    };

    bool watch(const Touch& touch);
    void follow(const Touch& touch);
    void beginDrag();
    void release();
    void measureSpeed(float seconds);
    void moveTo(float distance);
    float clamped(float distance) const { return std::clamp(distance, 0.f, getScrollRange()); }
    bool acceptsScrolling() const { return isTouchEnabled() && isEnabled() && isVisibleInTree(); }

    // Lies in front of the content, so a drag goes on when the row under the finger is removed or reused.
    Node* sensor_;
    Direction direction_;
    Gesture gesture_ = Gesture::None;
    Vec2 grip_; // in world space
    float scrolled_ = 0;
    float destination_ = 0;
    float scrolledLastFrame_ = 0;
    float speed_ = 0;
};

} // namespace engine
