/*
 * Checks when scheduled callbacks run and what they may do to the timers around them. A timer is
 * known by its target and its key together. Time moves in frames, 60 to the second, through pass()
 * or by an explicit step, and the tests note the frame numbers or compare a trace.
 */
#include "tests/engine/Stage.h"

#include <thread>

namespace engine {
namespace {

class Timers : public Stage {
protected:
    Scheduler& scheduler = director.getScheduler();
};

TEST_F(Timers, KeepTheirIntervalRepeatCountAndFirstDelay) {
    struct Case {
        float interval;
        int repeat;
        float delay;
        std::vector<int> frames;
    };
    // The repeat count adds to the first run, so 2 means three runs, and a delay replaces the
    // first interval: 0.25 and then 1 second give frames 15 and 75. An interval of 0.025 is 1.5
    // frames, so runs are due at 1.5, 3, 4.5 and 6. Each happens on the next whole frame without
    // shifting the later ones.
    for (const Case& example : {Case{0, 0, 0, {1}}, Case{0, 2, 0, {1, 2, 3}}, Case{0, 0, 0.5f, {30}},
                                Case{1, Scheduler::kForever, 0, {60, 120, 180}}, Case{1, 1, 0.25f, {15, 75}},
                                Case{0.025f, 3, 0, {2, 3, 5, 6}}}) {
        std::vector<int> frames;
        int frame = 0;
        scheduler.schedule(
            this, "t", [&] { frames.push_back(frame); }, example.interval, example.repeat, example.delay);
        for (frame = 1; frame <= 180; ++frame)
            pass();
        scheduler.unscheduleAll(this);
        EXPECT_EQ(frames, example.frames);
    }
}

TEST_F(Timers, APendingKeyKeepsItsCallbackAndTakesTheNewInterval) {
    scheduler.schedule(this, "t", note("first"), 10);
    scheduler.schedule(this, "t", note("second"), 1);
    scheduler.schedule(scene, "t", note(" other"), 1);
    pass(1);
    EXPECT_EQ(trace, "first other");
}

TEST_F(Timers, ALongPauseIsOneTickAndAStoppedLoopNone) {
    scheduler.schedule(this, "t", note("."), 1);
    director.step(30);
    pass(0.5f);
    director.stopAnimation();
    pass(5);
    director.startAnimation();
    // The 30 seconds in one step count as a single tick, and the rest is not made up for later.
    EXPECT_EQ(trace, ".");
}

TEST_F(Timers, CallbacksMayRescheduleUnscheduleAndFreeTheirTarget) {
    scheduler.scheduleOnce(this, "again", [&] { scheduler.scheduleOnce(this, "again", note("A")); });
    auto owner = std::make_unique<int>();
    scheduler.schedule(owner.get(), "first", [&] {
        // The second timer of the same target is due in this very frame and must be gone before
        // the target is freed.
        scheduler.unscheduleAll(owner.get());
        owner.reset();
        trace += "1";
    });
    scheduler.schedule(owner.get(), "second", note("2"));
    pass();
    EXPECT_EQ(trace, "1");
    pass(1);
    EXPECT_EQ(trace, "1A");
}

TEST_F(Timers, OfANodeRunOnlyWhileItIsInTheSceneAndNotPaused) {
    const RefPtr<Node> node = Node::create();
    node->schedule("t", note("."));
    pass();
    scene->addChild(node);
    pass();
    node->pause();
    pass();
    node->resume();
    // false keeps the timer, so it goes on when the node is added again.
    node->removeFromParent(false);
    pass();
    scene->addChild(node);
    pass();
    EXPECT_EQ(trace, "..");
}

TEST_F(Timers, PostedWorkArrivesInOrderOnTheMainThread) {
    std::thread([&] {
        for (const char* mark : {"a", "b", "c"})
            scheduler.post(note(mark));
    }).join();
    // The work is queued and waits for the main thread's next frame.
    EXPECT_EQ(trace, "");
    pass();
    EXPECT_EQ(trace, "abc");
}

} // namespace
} // namespace engine
