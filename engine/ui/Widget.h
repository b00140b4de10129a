#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Canceled };

// Base of the user interface's nodes: anchored in its middle, passing its colour and opacity on to its children,
// cloneable, and able to take touches. Owned by its parent like any node.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchEventType type)>;

    static Widget* create() { return make<Widget>(); }
    Widget();

    // --- Touch ---

    // A touchable widget takes the touches that land on it while it and all its ancestors are visible. Ended is a
    // click; a touch that slid off, or that dragged a list round the widget, is Canceled instead.
    void setTouchEnabled(bool touchable);
    bool isTouchEnabled() const { return touchable_; }
    // Replaces the previous handler, also from inside that handler.
    void setTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }
    void setSwallowTouches(bool swallow);
    bool hitTest(Vec2 world) const { return containsWorldPoint(world); }
    // The latest touch that this widget took.
    const Touch& getTouch() const { return touch_; }
    // Lets the scrolling views round this widget follow a touch; a raw listener calls it to hand a swipe over.
    void interceptTouch(TouchEventType type, const Touch& touch);
    // Turns the current touch into one that will not click.
    void abandonPress();

    // --- State; none of these changes another ---

    // A disabled widget takes no touches, touchable or not.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Only the look: a button that is not bright shows its disabled picture.
    void setBright(bool bright);
    bool isBright() const { return bright_; }

    // --- Size ---

    // While ignoring (the default), a widget is as large as what it shows and the size that was set is only kept.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoresSize_; }
    void setContentSize(Size size) override;
    Size getCustomSize() const { return customSize_; }
    // The size of what the widget shows.
    virtual Size getVirtualRendererSize() const { return customSize_; }

    // --- Cloning ---

    // A copy with the same handlers and copies of all child widgets. A subclass is copied as its engine class.
    Widget* clone() const;
    template <class T>
    T* cloneAs() const {
        return dynamic_cast<T*>(clone());
    }
    void copyProperties(const Node& source) override;
    void cloneChildrenFrom(const Widget& source);
    // Adds a child in the way that suits this widget: a list takes it as an item and a page view as a page.
    virtual void addContent(Widget* child) { addChild(child); }

    void onEnter() override;
    void onExit() override;

protected:
    virtual Widget* createBlank() const { return create(); }

    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    void refreshPressState();
    // Runs before the handler hears of a click.
    virtual void onClicked() {}
    // A touch that this widget or a descendant took or forwarded.
    virtual void onTouchIntercepted(TouchEventType /*type*/, const Touch& /*touch*/) {}

    // To be called when what the widget shows has changed its size.
    virtual void refreshSize();
    // Has `layOut` run once for any number of changes, before the widget is next stepped or drawn.
    void requestLayout();
    void layOutIfNeeded();
    bool isLayoutPending() const { return layoutStale_; }
    virtual void layOut() {}
    void drawContents(Renderer& renderer, const DrawState& state) override;

private:
    void listen();
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch, bool lifted);
    bool acceptsTouches() const { return touchable_ && enabled_ && isVisibleInTree(); }
    void setHighlighted(bool highlighted);
    void report(TouchEventType type);

    TouchHandler touchHandler_;
    RefPtr<TouchListener> listener_;
    Touch touch_;
    Size customSize_;
    bool touchable_ = false;
    bool swallows_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool pressAbandoned_ = false;
    bool ignoresSize_ = true;
    bool layoutStale_ = false;
};

} // namespace engine
