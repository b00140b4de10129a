/*
 * Checks how touches, the mouse wheel and SDL events reach nodes and the text target in focus.
 * Listeners made by listen() claim their touch and write their mark and phase into the trace, so
 * one string shows who heard what and in which order. The touch tests drive the fixture's finger
 * directly. The window tests push events into SDL's queue instead and let WindowEvents pass them
 * on to the director and the application.
 */
#include "engine/core/Application.h"
#include "engine/scene/TextInput.h"
#include "engine/scene/WindowEvents.h"
#include "tests/engine/Stage.h"

#include <SDL.h>

namespace engine {
namespace {

class Touches : public Stage {
protected:
    // Claims every touch and traces it: the mark, then with > for a move, . for the end and x for a cancel.
    TouchListener* listen(Node* node, const std::string& mark, bool swallow = false) {
        // Copies the mark into the handlers, as they outlive this call.
        const auto tracing = [this, mark](const char* phase) {
            return [this, text = mark + phase](const Touch& touch) {
                trace += text;
                latest = touch;
                return true;
            };
        };
        return node->addTouchListener({swallow, tracing(""), tracing(">"), tracing("."), tracing("x")});
    }

    Touch latest;
};

TEST_F(Touches, GoFrontToBackUntilSwallowed) {
    Node* parent = addNode();
    listen(parent, "p");
    listen(addNode(parent), "c");
    listen(addNode(parent, -1), "b", true);
    listen(addNode(scene, -1), "never");
    Node* lifted = addNode(scene, -2);
    lifted->setGlobalZOrder(1);
    listen(lifted, "g");
    listen(director.getOverlay(), "o");
    finger.press({});
    // The overlay comes first, then the node with the higher global z despite its local -2. The
    // child c hears before its parent, but b lies behind the parent at -1, and it swallows the
    // touch before the last node's turn.
    EXPECT_EQ(trace, "ogcpb");
}

TEST_F(Touches, ClaimantsFollowTheFingerToItsEndOrCancel) {
    listen(addNode(), "a");
    // Swallowing counts only for a claimed touch, so the node behind still gets this one.
    addNode()->addTouchListener({.swallow = true, .began = [](const Touch&) { return false; }});
    finger.press({10, 10});
    finger.move({15, 10});
    finger.move({15, 30});
    EXPECT_THAT(latest.delta(), IsAt(0, 20));
    EXPECT_THAT(latest.startLocation, IsAt(10, 10));
    finger.lift({15, 30});
    finger.press({});
    finger.cancel();
    finger.lift({});
    EXPECT_EQ(trace, "aa>a>a.aax");
}

TEST_F(Touches, SwallowSetInsideBeganAppliesToThatTouch) {
    listen(addNode(), "back");
    TouchListener* front = addNode()->addTouchListener({.began = [&](const Touch& touch) {
        front->setSwallowTouches(touch.location.x > 0);
        return true;
    }});
    tap({1, 0});
    EXPECT_EQ(trace, "");
    tap({0, 0});
    EXPECT_EQ(trace, "backback.");
}

TEST_F(Touches, ANodeThatLeavesInMidTouchHearsNoMore) {
    Node* victim = addNode();
    listen(victim, "v");
    Node* remover = addNode();
    remover->addTouchListener({.began = [](const Touch&) { return true; },
                               .moved =
                                   [&](const Touch&) {
                                       // The remover was added last and hears the move first, so
                                       // the victim is gone before its turn. The handler then
                                       // removes itself and still writes to the trace, so it must
                                       // stay alive until it returns.
                                       victim->removeFromParent();
                                       remover->removeAllTouchListeners();
                                       remover->removeFromParent();
                                       trace += "gone";
                                   }});
    pass();
    finger.press({});
    finger.move({1, 1});
    pass();
    finger.lift({2, 2});
    EXPECT_EQ(trace, "vgone");
}

TEST_F(Touches, TheWheelPassesAListsOwnRowsButNotADialog) {
    Layer* list = Layer::create();
    scene->addChild(list);
    list->addTouchListener({.wheel = [&](float) { return trace += "w", true; }});
    Layer* row = Layer::create();
    list->addChild(row);
    listen(row, "row", true);
    finger.turnWheel({1, 1}, 1);
    Layer* dialog = Layer::create();
    scene->addChild(dialog);
    listen(dialog, "dialog", true);
    finger.turnWheel({1, 1}, 1);
    // The row swallows touches but lies inside the list, so the list still gets the first turn of
    // the wheel. The dialog is no part of the list and blocks the second.
    EXPECT_EQ(trace, "w");
}

class WindowInput : public Touches, public Application, public TextInputTarget {
protected:
    void SetUp() override {
        // A window of 560 by 640 shows the 1280 high stage at half size. The picture is then 360
        // wide and leaves a bar of 100 on each side.
        director.setView(View::create({.size = {560, 640}, .frameShape = View::kDefaultSize, .offscreen = true}));
        ASSERT_NE(director.getView(), nullptr);
    }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        events.handlePending();
    }

    bool onLaunch() override { return true; }
    void onEnterBackground() override { trace += "[background]"; }
    void onEnterForeground() override { trace += "[foreground]"; }
    void onTextInput(std::string_view text) override { trace += text; }
    void onTextComposition(std::string_view text) override { trace.append("(").append(text).append(")"); }
    void onEditKey(EditKey) override { trace += "[key]"; }
    void onFocusLost() override {}

    WindowEvents events{director, *this};
};

TEST_F(WindowInput, TheMouseIsAFingerInsideTheBarsAndMinimisingLiftsIt) {
    listen(scene, "t");
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 40}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 150, .y = 40}});
    // x is (150 - 100) * 2 = 100, and y, counted from the bottom, is (640 - 40) * 2 = 1200.
    EXPECT_THAT(latest.location, IsAt(100, 1200));
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED})
        send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    // The press at x = 50 fell into the bar and left no mark, and the second restore brings no
    // second foreground.
    EXPECT_EQ(trace, "ttx[background][foreground]");
    send({.type = SDL_QUIT});
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(WindowInput, KeysBelongToTheInputMethodWhileItComposes) {
    director.getTextInput().focus(*this, {});
    const SDL_Event backspace{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}};
    SDL_Event composing{.type = SDL_TEXTEDITING};
    std::strcpy(composing.edit.text, "xing");
    SDL_Event chosen{.type = SDL_TEXTINPUT};
    std::strcpy(chosen.text.text, "星");
    for (const SDL_Event& event : {composing, backspace, chosen, backspace})
        send(event);
    // The first backspace arrives during the composition and is left to the input method. The
    // second comes after the character was chosen and reaches the target.
    EXPECT_EQ(trace, "(xing)星[key]");
}

} // namespace
} // namespace engine
