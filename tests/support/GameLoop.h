#pragma once

#include "engine/core/Geometry.h"
#include "tests/support/TempFolder.h"

#include <memory>

namespace orvane::host {
class Runtime;
}

namespace orvane::test {

class TestServer;

// The real game, offscreen, with its frames and both clocks stepped by hand. No game time passes while the game waits
// for the server or a worker thread, so a journey goes the same way on a slow machine as on a fast one.
class GameLoop {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    explicit GameLoop(TestServer& server);
    ~GameLoop();

    // The game's saves last from one launch to the next.
    void launch(engine::Size window);
    void quit();
    bool isRunning() const { return runtime_ != nullptr; }
    host::Runtime& getRuntime() { return *runtime_; }
    std::string dataDirectory() const { return saves_.path(); }

    void stepFrame();
    // Lets real time pass, but no game time, for what other threads may still bring.
    void idle();
    void moveClocks(double seconds);
    void setWaitsForReplies(bool waits) { waitsForReplies_ = waits; }

private:
    void settle();

    TestServer& server_;
    TempFolder saves_;
    std::unique_ptr<host::Runtime> runtime_;
    bool waitsForReplies_ = true;
    // The game waits for an answer that is not coming; its own time-out has to deal with that.
    bool replyOverdue_ = false;
};

} // namespace orvane::test
