#pragma once

#include "engine/ui/Widgets.h"
#include "tests/engine/Stage.h"

namespace engine {

// A stage with widgets to put on it and gestures to try on them.
class WidgetStage : public Stage {
protected:
    template <class T>
    T* place(T* widget, Rect box, Node* parent = nullptr) {
        widget->setAnchorPoint(anchor::kBottomLeft);
        widget->setContentSize(box.size);
        widget->setPosition(box.origin);
        (parent ? parent : scene)->addChild(widget);
        return widget;
    }

    Widget::TouchHandler countClicks() {
        return [this](Widget*, TouchEventType type) { clicks += type == TouchEventType::Ended; };
    }

    Button* addButton(Rect box, Node* parent = nullptr) {
        Button* button = place(Button::create(), box, parent);
        button->setTouchHandler(countClicks());
        return button;
    }

    // Leaves the finger down and still moving.
    void pull(Vec2 from, Vec2 offset) {
        constexpr int kSteps = 10;
        finger.press(from);
        for (int step = 1; step <= kSteps; ++step) {
            finger.move(from + offset * static_cast<float>(step) / kSteps);
            pass();
        }
    }

    // The finger rests before it lifts, so nothing glides on.
    void drag(Vec2 from, Vec2 offset) {
        pull(from, offset);
        pass(0.3f);
        finger.lift(from + offset);
        pass(1);
    }

    int clicks = 0;
};

} // namespace engine
