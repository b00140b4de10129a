#pragma once

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "game/framework/utils/Installation.h"

#include <gmock/gmock.h>

namespace engine {

// A running scene without a window, a finger to touch it with and a clock stepped by hand.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    Stage() {
        Files::setSearchPaths({orvane::installation::assetsDirectory()});
        director.replaceScene(scene);
    }
    // Not in the destructor: leaving the scene still calls the handlers and delegates of the derived fixture.
    void TearDown() override { director.shutDown(); }

    Node* addNode(Node* parent = nullptr, int z = 0) {
        Node* node = Node::create();
        (parent ? parent : scene)->addChild(node, z);
        return node;
    }

    void pass(float seconds = kFrame) {
        for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames)
            director.step(kFrame);
    }

    void tap(Vec2 point) {
        finger.press(point);
        finger.lift(point);
    }

    // A callback that adds a mark to the trace.
    std::function<void()> note(std::string mark) {
        return [this, mark] { trace += mark; };
    }

    std::string trace;
    Director& director = *Director::getInstance();
    TouchDispatcher& finger = director.getTouchDispatcher();
    Scene* scene = Scene::create();
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return arg.distance({x, y}) < 0.01f;
}

} // namespace engine
