/*
 * Turns targets into touches and keeps the game running while it waits for them. A touch by target
 * goes through awaitReachable(), which plays frames until the node is in view, and pressOn(),
 * which picks the point, sends the touch and checks that nothing lying over the node took it.
 * finger_ remembers where the touch is, so moveTo() and lift() carry on from the last press.
 * Waiting first spends game time through stepFrame() and then a little real time through idle().
 * What cannot be done ends in fail(), which throws with a picture and the texts on screen.
 */
#include "tests/support/TestPlayer.h"

#include "engine/core/Application.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextInput.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/ui/Scroller.h"
#include "game/framework/utils/Installation.h"
#include "host/Runtime.h"
#include "tests/support/Screen.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using namespace engine;
using namespace std::chrono_literals;

// Real time that a push from the server gets to arrive once the game time to wait for it has run out.
constexpr auto kPushPatience = 2s;
// Long enough for a list to forget the finger's speed.
constexpr float kRestSeconds = 0.2f;
constexpr float kSwipeSeconds = 0.1f;
// Much of what a tap does is put off to the next frame, and may put off more.
constexpr int kFramesAfterTouch = 3;

Director& director() {
    return *Director::getInstance();
}

int framesIn(double seconds) {
    // Rounds to the nearest frame: 0.4 s makes 24 frames, and less than half a frame makes none.
    return static_cast<int>(std::lround(seconds / GameLoop::kFrameSeconds));
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string all;
    for (const std::string& text : texts)
        all.append(all.empty() ? "" : separator).append(text);
    return all;
}

std::string saveScreen(std::string_view name) {
    const std::filesystem::path file = installation::root() / "screens" / (std::string(name) + ".png");
    // The name may hold a folder, as in "failed/...", which has to exist before the file is
    // written.
    std::filesystem::create_directories(file.parent_path());
    // Stepping frames does not draw them, so the picture has to be drawn before it is captured.
    director().draw();
    EXPECT_TRUE(director().getView()->capture().savePng(file)) << "cannot write " << file;
    return file;
}

// The listener's node that kept the current touch from `node`, if any did.
const Node* coverOf(const Node& node, const Screen& screen) {
    // A claimant that is the node itself, a part of it or a container, such as the list around a
    // button, does not count as a cover.
    for (const TouchListener* claimant : director().getTouchDispatcher().getClaimants()) {
        const Node* taker = claimant->getNode();
        if (taker && claimant->isSwallowingTouches() && screen.liesOver(*taker, node)) return taker;
    }
    return nullptr;
}

// Where everything inside the node is; it stays the same when a list cannot go further.
std::vector<Vec2> arrangementOf(const Node& node) {
    std::vector<Vec2> positions{node.getPosition()};
    for (const Node* child : node.getDrawOrder())
        positions.push_back(child->getPosition());
    return positions;
}

} // namespace

// --- Coming and going ---

TestPlayer& TestPlayer::launch() {
    loop_.launch(window_);
    return *this;
}

TestPlayer& TestPlayer::quit() {
    loop_.quit();
    return *this;
}

TestPlayer& TestPlayer::setWindowSize(Size pixels) {
    window_ = pixels;
    return *this;
}

TestPlayer& TestPlayer::minimise() {
    loop_.getRuntime().getApplication().onEnterBackground();
    return *this;
}

TestPlayer& TestPlayer::restore() {
    loop_.getRuntime().getApplication().onEnterForeground();
    return *this;
}

// --- Hands ---

TestPlayer& TestPlayer::tap(std::string_view target) {
    return press(target).lift();
}

TestPlayer& TestPlayer::tap(Node* node) {
    // This overload does not wait: the node has to be in view at the time of the call.
    if (!node) fail("the node to tap is not there");
    pressOn(*node);
    return lift();
}

TestPlayer& TestPlayer::tapAt(Vec2 world) {
    return pressAt(world).lift();
}

TestPlayer& TestPlayer::press(std::string_view target) {
    pressOn(*awaitReachable(target));
    return *this;
}

TestPlayer& TestPlayer::pressAt(Vec2 world) {
    finger_ = world;
    director().getTouchDispatcher().press(world);
    return *this;
}

void TestPlayer::pressOn(Node& node) {
    // The touch may make the game remove the node, which is still needed for the check and its
    // message.
    const RefPtr<Node> keepAlive = &node;
    // Taken before the touch, because the order of drawing that counts is the one that the finger
    // met, not the one that the touch brings about.
    const Screen before;
    pressAt(pointOn(node));
    if (const Node* cover = coverOf(node, before)) fail(node.describe() + " is covered by " + cover->describe());
}

TestPlayer& TestPlayer::moveTo(Vec2 world, float seconds) {
    // finger_ takes the end point at once while the moves run from the old one. A swipe of 0.1 s
    // makes 6 moves, so 60 units go by in steps of 10. Even a time of zero makes one move.
    const Vec2 from = std::exchange(finger_, world);
    const int frames = std::max(1, framesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        director().getTouchDispatcher().move(from + (world - from) * (static_cast<float>(frame) / frames));
        loop_.stepFrame();
    }
    return *this;
}

TestPlayer& TestPlayer::lift() {
    director().getTouchDispatcher().lift(finger_);
    return advance(kFramesAfterTouch * GameLoop::kFrameSeconds);
}

TestPlayer& TestPlayer::drag(std::string_view target, Vec2 offset) {
    press(target);
    // The offset counts from finger_, which press() has just set to the point that it touched.
    return moveTo(finger_ + offset).advance(kRestSeconds).lift();
}

TestPlayer& TestPlayer::dragTo(std::string_view target, std::string_view destination) {
    press(target);
    // The destination is awaited with the finger already down, so it may be something that appears
    // only during the drag.
    return moveTo(awaitNode(destination)->getWorldBox().center()).advance(kRestSeconds).lift();
}

TestPlayer& TestPlayer::swipe(std::string_view target, Vec2 offset) {
    press(target);
    return moveTo(finger_ + offset, kSwipeSeconds).lift();
}

TestPlayer& TestPlayer::scrollTo(std::string_view target, std::string_view list) {
    // The first search goes on to one end of the list, so the second, in the other direction,
    // covers the whole of it.
    if (!scrollOneWayTo(target, list, 1) && !scrollOneWayTo(target, list, -1))
        fail(std::string(target) + " is nowhere in " + std::string(list));
    return *this;
}

bool TestPlayer::scrollOneWayTo(std::string_view target, std::string_view list, float sign) {
    constexpr float kShareOfList = 0.35f;
    constexpr int kMostDrags = 200;
    const RefPtr<Scroller> scroller = &node<Scroller>(list);
    const Rect room = scroller->getWorldBox();
    const bool vertical = scroller->getDirection() == Direction::Vertical;
    // Each drag covers 35% of the list, less than a full view, so that entries are not jumped
    // over. A list 1000 high is pulled by 350 along y, one 600 wide by -210 along x, and a sign of
    // -1 turns both round.
    const Vec2 pull = (vertical ? Vec2{0, room.size.height} : Vec2{-room.size.width, 0}) * (sign * kShareOfList);
    const auto isWhollyInView = [&](const Node* node) {
        const Size whole = node->getWorldBox().size;
        const Size shown = node->getWorldBox().intersection(room).size;
        // One unit of slack absorbs rounding: an entry 100 high counts as whole when 99 of it
        // show.
        return vertical ? shown.height + 1 >= whole.height : shown.width + 1 >= whole.width;
    };

    for (int drags = 0; drags < kMostDrags; ++drags) {
        // A new Screen for each round, since the drag has played frames and made the last one
        // stale.
        if (const Node* found = Screen().find(target); found && isWhollyInView(found)) return true;
        const auto before = arrangementOf(*scroller);
        // The list must come to rest before the comparison below, which would otherwise measure it
        // in mid-movement.
        drag(list, pull).waitUntil([&] { return !scroller->isScrolling(); });
        if (arrangementOf(*scroller) == before) break;
    }
    return false;
}

TestPlayer& TestPlayer::turnWheel(std::string_view target, float notches) {
    director().getTouchDispatcher().turnWheel(pointOn(*awaitReachable(target)), notches);
    return advance(kFramesAfterTouch * GameLoop::kFrameSeconds);
}

TestPlayer& TestPlayer::type(std::string_view field, std::string_view text) {
    constexpr int kLongestText = 256;
    tap(field);
    TextInput& keyboard = director().getTextInput();
    // Without a focus the keys below would not reach the field, so this stops before any is
    // pressed.
    if (!keyboard.getFocus()) fail("tapping " + std::string(field) + " did not open the keyboard");
    // Clears the old text from its end with a fixed number of Backspaces. Presses beyond the start
    // of the text are harmless, but the old text must not need more than kLongestText of them.
    keyboard.pressKey(EditKey::End);
    for (int i = 0; i < kLongestText; ++i)
        keyboard.pressKey(EditKey::Backspace);
    keyboard.type(text);
    keyboard.pressKey(EditKey::Enter);
    return advance(GameLoop::kFrameSeconds);
}

// --- Time ---

TestPlayer& TestPlayer::advance(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames)
        loop_.stepFrame();
    return *this;
}

TestPlayer& TestPlayer::skipTime(double seconds) {
    loop_.moveClocks(seconds);
    return *this;
}

TestPlayer& TestPlayer::waitUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // The condition is tested before each frame, so one that holds already costs no time. The
    // usual 5 s allow up to 300 frames.
    for (int frames = framesIn(seconds); frames > 0; --frames) {
        if (condition()) return *this;
        loop_.stepFrame();
    }
    // Game time has run out here, but a message may still be on its way in real time. idle() lets
    // it in without moving the clocks, and the condition gets its test before the deadline does.
    for (const auto deadline = std::chrono::steady_clock::now() + kPushPatience; !condition(); loop_.idle())
        if (std::chrono::steady_clock::now() > deadline) fail("waited in vain for " + std::string(what));
    return *this;
}

TestPlayer& TestPlayer::waitFor(std::string_view target, float seconds) {
    return waitUntil([&] { return has(target); }, seconds, target);
}

TestPlayer& TestPlayer::waitForText(std::string_view part, float seconds) {
    return waitUntil([&] { return sees(part); }, seconds, "the text " + std::string(part));
}

TestPlayer& TestPlayer::waitUntilGone(std::string_view target, float seconds) {
    return waitUntil([&] { return !has(target); }, seconds, std::string(target) + " to go");
}

TestPlayer& TestPlayer::setWaitsForReplies(bool waits) {
    loop_.setWaitsForReplies(waits);
    return *this;
}

// --- Eyes ---

int TestPlayer::count(std::string_view target) const {
    // Counts nodes that are covered, clipped or scrolled away as well; being in view is asked for
    // in awaitReachable().
    return static_cast<int>(Screen().findAll(target).size());
}

bool TestPlayer::sees(std::string_view part) const {
    return std::ranges::any_of(texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> TestPlayer::texts() const {
    return Screen().texts();
}

std::vector<std::string> TestPlayer::texts(std::string_view target) {
    // Unlike texts() without a target, this may play frames while it waits, and it throws when the
    // target does not come.
    const Node* within = awaitNode(target);
    return Screen().texts(within);
}

std::string TestPlayer::text(std::string_view target) {
    return joined(texts(target), " ");
}

TestPlayer& TestPlayer::screenshot(std::string_view name, float afterSeconds) {
    advance(afterSeconds);
    saveScreen(name);
    return *this;
}

Node* TestPlayer::awaitNode(std::string_view target) {
    waitFor(target);
    // No frame runs between the wait and this search, so what has() saw is still there.
    return Screen().find(target);
}

Node* TestPlayer::awaitReachable(std::string_view target) {
    waitFor(target);
    // Being present is not enough for a touch: some point must be in view and no change of scene
    // under way. This wait has its own patience, on top of the first. A covered node passes, and
    // pressOn() then names the cover.
    const auto isInView = [target] {
        const Screen screen;
        const Node* found = screen.find(target);
        return found && screen.pointOn(*found) && !director().isChangingScene();
    };
    waitUntil(isInView, kPatience, std::string(target) + ", which is off screen or scrolled out of view");
    return Screen().find(target);
}

Vec2 TestPlayer::pointOn(const Node& node) const {
    // A node handed over by pointer may have left the scene or have a hidden parent, which its box
    // alone would not tell.
    const auto point = node.isRunning() && node.isVisibleInTree() ? Screen().pointOn(node) : std::nullopt;
    if (!point) fail(node.describe() + " is hidden or off screen");
    return *point;
}

void TestPlayer::fail(const std::string& reason) const {
    // Without a running game there is no screen to save or read, so the reason has to do.
    if (!loop_.isRunning()) throw std::runtime_error(reason + "; the game is not running");
    // GoogleTest gives null outside a running test, and the picture is then called "run".
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string picture = saveScreen(std::string("failed/") + (test ? test->name() : "run"));
    throw std::runtime_error(reason + "\n  on screen: " + joined(texts(), " | ") + "\n  picture: " + picture);
}

} // namespace orvane::test
