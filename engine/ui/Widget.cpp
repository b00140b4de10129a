/*
 * Turns raw touches into press looks and click reports, and settles a widget's size, layout and
 * copying. A touch enters at beginTouch and leaves through endTouch; in between, highlighted_ says
 * whether lifting the finger now would click, and pressAbandoned_ bars that for the rest of the
 * touch. Layout requests only set layoutStale_, and whichever comes first of the scheduled call,
 * entering the scene or drawing does the work.
 */
#include "engine/ui/Widget.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint(anchor::kCenter);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void Widget::setTouchEnabled(bool touchable) {
    touchable_ = touchable;
    // The listener outlasts touchability, so that a touch under way still comes to its end.
    if (touchable && !(listener_ && listener_->getNode())) listen();
    // Runs after touchable_ is set, because the listener's flag is worked out from both.
    setSwallowTouches(swallows_);
}

void Widget::setSwallowTouches(bool swallow) {
    swallows_ = swallow;
    // The flag also decides whether this widget keeps the wheel from a list behind it.
    if (listener_) listener_->setSwallowTouches(swallow && touchable_);
}

void Widget::listen() {
    listener_ = addTouchListener({
        .began = [this](const Touch& touch) { return beginTouch(touch); },
        .moved = [this](const Touch& touch) { moveTouch(touch); },
        .ended = [this](const Touch& touch) { endTouch(touch, true); },
        .cancelled = [this](const Touch& touch) { endTouch(touch, false); },
    });
}

bool Widget::beginTouch(const Touch& touch) {
    if (!acceptsTouches() || !hitTest(touch.location)) return false;
    touch_ = touch;
    // Cleared before the ancestors and the handler hear of the touch, so that an abandonPress()
    // from either of them holds until the next touch.
    pressAbandoned_ = false;
    setHighlighted(true);
    interceptTouch(TouchEventType::Began, touch);
    report(TouchEventType::Began);
    // Even if the handler has just made this widget untouchable, the touch is still its own.
    listener_->setSwallowTouches(swallows_);
    return true;
}

void Widget::moveTouch(const Touch& touch) {
    touch_ = touch;
    // Sliding off drops the highlight and sliding back restores it, unless the press was
    // abandoned.
    setHighlighted(!pressAbandoned_ && hitTest(touch.location));
    report(TouchEventType::Moved);
}

void Widget::endTouch(const Touch& touch, bool lifted) {
    // Decided first, because setHighlighted(false) below wipes the flag it reads.
    const bool clicked = lifted && highlighted_ && acceptsTouches();
    touch_ = touch;
    setHighlighted(false);
    if (clicked) onClicked();
    report(clicked ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::report(TouchEventType type) {
    // A copy, because the handler may replace itself.
    if (const TouchHandler handler = touchHandler_) handler(this, type);
}

void Widget::interceptTouch(TouchEventType type, const Touch& touch) {
    for (Node* node = this; node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) widget->onTouchIntercepted(type, touch);
    }
}

void Widget::abandonPress() {
    pressAbandoned_ = true;
    setHighlighted(false);
}

void Widget::setBright(bool bright) {
    if (std::exchange(bright_, bright) != bright) refreshPressState();
}

void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted) refreshPressState();
}

void Widget::refreshPressState() {
    if (!bright_) return onPressStateChangedToDisabled();
    if (highlighted_) return onPressStateChangedToPressed();
    onPressStateChangedToNormal();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoresSize_ = ignore;
    refreshSize();
}

void Widget::setContentSize(Size size) {
    customSize_ = size;
    refreshSize();
}

void Widget::refreshSize() {
    // Calls the base version by name: Widget's own override would come straight back here.
    Node::setContentSize(ignoresSize_ ? getVirtualRendererSize() : customSize_);
}

void Widget::requestLayout() {
    // Outside a running scene the request is only noted, and onEnter() picks it up.
    if (std::exchange(layoutStale_, true) || !isRunning()) return;
    scheduleOnce("Widget::layOut", [this] { layOutIfNeeded(); });
}

void Widget::layOutIfNeeded() {
    // The flag falls before layOut() runs, so a request made during the layout counts as a new
    // one.
    if (std::exchange(layoutStale_, false)) layOut();
}

void Widget::drawContents(Renderer& renderer, const DrawState& state) {
    layOutIfNeeded();
    Node::drawContents(renderer, state);
}

void Widget::onEnter() {
    Node::onEnter();
    layOutIfNeeded();
}

void Widget::onExit() {
    abandonPress();
    Node::onExit();
}

Widget* Widget::clone() const {
    Widget* copy = createBlank();
    copy->copyProperties(*this);
    copy->cloneChildrenFrom(*this);
    return copy;
}

void Widget::cloneChildrenFrom(const Widget& source) {
    // Children that are plain nodes are not copied here.
    for (const Node* child : source.getChildren()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child)) addContent(widget->clone());
    }
}

void Widget::copyProperties(const Node& source) {
    Node::copyProperties(source);
    const auto* widget = dynamic_cast<const Widget*>(&source);
    if (!widget) return;
    // The setter, unlike a plain assignment, also gives the copy its own listener.
    setTouchEnabled(widget->touchable_);
    touchHandler_ = widget->touchHandler_;
    setSwallowTouches(widget->swallows_);
    enabled_ = widget->enabled_;
    bright_ = widget->bright_;
    customSize_ = widget->customSize_;
    ignoresSize_ = widget->ignoresSize_;
    // Takes over the size as it stands, without asking the copy to measure what it shows.
    Node::setContentSize(widget->getContentSize());
}

} // namespace engine
