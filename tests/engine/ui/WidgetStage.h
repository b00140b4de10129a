#pragma once

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/ui/Widgets.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace engine {

// A running scene without a window, a finger to touch it with and a clock stepped by hand.
class WidgetStage : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    WidgetStage() {
        Files::setSearchPaths({std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets"});
        director.replaceScene(scene);
    }
    // Not in the destructor: leaving the scene still calls the handlers and delegates of the derived fixture.
    void TearDown() override { director.shutDown(); }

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

    void pass(float seconds = kFrame) {
        for (float time = 0; time < seconds; time += kFrame)
            director.step(kFrame);
    }

    void tap(Vec2 point) {
        finger.press(point);
        finger.lift(point);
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

    Director& director = *Director::getInstance();
    TouchDispatcher& finger = director.getTouchDispatcher();
    Scene* scene = Scene::create();
    int clicks = 0;
};

} // namespace engine
