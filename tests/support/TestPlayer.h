#pragma once

#include "engine/scene/Node.h"
#include "tests/support/GameLoop.h"
#include "tests/support/TestServer.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// Plays the game as a person would: by real touches at places on the screen, and by reading what it shows.
// Targets are described in Screen.h. What a person could not do, such as tapping something hidden, off screen or
// covered, throws and so ends the test, with the reason and the texts on screen. Owned by the Journey fixture.
class TestPlayer {
public:
    using Seeder = std::function<void(server::Player&)>;

    // Game seconds that the player waits for something to appear.
    static constexpr float kPatience = 5;

    explicit TestPlayer(TestServer& server) : server_(server), loop_(server) {}

    // --- Coming and going ---

    // Makes an account on the server, launches the game and logs in, up to the main scene.
    // `more` may change the stored player further, through the rules' own code.
    TestPlayer& enterGame(const PlayerSeed& seed = {}, const Seeder& more = {});
    // The account that logged in last.
    const TestAccount& account() const { return account_; }
    int id() const { return account_.id; }

    // Starts the game, or quits and starts it again with the same saves, up to the logo.
    TestPlayer& launch();
    TestPlayer& quit();
    // From the logo or the login screen to the main scene.
    TestPlayer& logIn(const TestAccount& account);
    // The first half of that: up to the screen with the start button.
    TestPlayer& signIn(const TestAccount& account);
    // Through the settings, back to the login screen.
    TestPlayer& logOut();
    // Quits, stays away for a while and comes back to the main scene.
    TestPlayer& restartGame(double awaySeconds = 0);
    // For the next launch.
    TestPlayer& setWindowSize(engine::Size pixels);
    TestPlayer& minimise();
    TestPlayer& restore();
    std::string dataDirectory() const { return loop_.dataDirectory(); }

    // --- Hands; each waits for its target, and afterwards for the server's replies ---

    TestPlayer& tap(std::string_view target);
    TestPlayer& tap(engine::Node* node);
    TestPlayer& tapAt(engine::Vec2 world);
    TestPlayer& press(std::string_view target);
    TestPlayer& pressAt(engine::Vec2 world);
    TestPlayer& moveTo(engine::Vec2 world, float seconds = 0.2f);
    TestPlayer& lift();
    TestPlayer& hold(std::string_view target, float seconds) { return press(target).advance(seconds).lift(); }
    // A drag rests before it lets go; a swipe lets go at full speed.
    TestPlayer& drag(std::string_view target, engine::Vec2 offset);
    TestPlayer& dragTo(std::string_view target, std::string_view destination);
    TestPlayer& swipe(std::string_view target, engine::Vec2 offset);
    // Drags the list, one way and then the other, until the target is wholly in view.
    TestPlayer& scrollTo(std::string_view target, std::string_view list);
    TestPlayer& turnWheel(std::string_view target, float notches);
    // Taps the field, replaces its text and presses Enter.
    TestPlayer& type(std::string_view field, std::string_view text);

    // --- Time ---

    // Plays that many seconds of frames, without drawing them.
    TestPlayer& advance(double seconds);
    // Moves the game's and the server's clocks without running a frame.
    TestPlayer& skipTime(double seconds);
    TestPlayer& waitUntil(const std::function<bool()>& condition, float seconds = kPatience,
                          std::string_view what = "a condition");
    TestPlayer& waitFor(std::string_view target, float seconds = kPatience);
    TestPlayer& waitForText(std::string_view part, float seconds = kPatience);
    TestPlayer& waitUntilGone(std::string_view target, float seconds = kPatience);
    // Switched off, game time runs on while replies and loading are under way, so that the waiting itself can be seen.
    TestPlayer& setWaitsForReplies(bool waits);

    // --- Eyes ---

    // Whether the target is visible, and how many times.
    bool has(std::string_view target) const { return count(target) > 0; }
    int count(std::string_view target) const;
    // Whether some text in view contains `part`.
    bool sees(std::string_view part) const;
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(std::string_view target);
    // The target's texts, joined by spaces.
    std::string text(std::string_view target);
    template <class T = engine::Node>
    T& node(std::string_view target) {
        auto* found = dynamic_cast<T*>(awaitNode(target));
        if (!found) fail(std::string(target) + " is a node of another kind");
        return *found;
    }
    // Lets opening animations play for a moment, then writes screens/<name>.png beside the assets.
    TestPlayer& screenshot(std::string_view name, float afterSeconds = 0.4f);

private:
    engine::Node* awaitNode(std::string_view target);
    engine::Node* awaitReachable(std::string_view target);
    engine::Vec2 pointOn(const engine::Node& node) const;
    void pressOn(engine::Node& node);
    bool scrollOneWayTo(std::string_view target, std::string_view list, float sign);
    [[noreturn]] void fail(const std::string& reason) const;

    TestServer& server_;
    GameLoop loop_;
    TestAccount account_;
    engine::Size window_{720, 1280};
    engine::Vec2 finger_;
};

} // namespace orvane::test
