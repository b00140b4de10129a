#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

// What a timer calls: `[] {...}`, or `[](float seconds) {...}` to learn the time since the previous call.
class TimerCallback {
public:
    template <std::invocable<float> F>
    TimerCallback(F callback) : call_(std::move(callback)) {}
    template <std::invocable<> F>
    requires(!std::invocable<F, float>) TimerCallback(F callback)
        : call_([callback = std::move(callback)](float) mutable { callback(); }) {}

    void operator()(float seconds) const { call_(seconds); }

private:
    std::function<void(float)> call_;
};

// Whose timer it is. A node's timers wait while it is paused or outside the running scene, and end with it.
// Any other object calls `unscheduleAll` before it dies.
struct TimerTarget {
    TimerTarget(Node* owner) : identity(owner), node(owner) {}
    TimerTarget(const void* owner) : identity(owner) {}

    const void* identity;
    Node* node = nullptr;
};

// Runs timers, in the order they were scheduled, and work posted from other threads. Owned by the director.
// A timer is known by its target and key; it first runs in a later step than the one that scheduled it and at most
// once per step. Its callback may schedule and unschedule anything, and may free its target.
class Scheduler {
public:
    static constexpr int kForever = -1;

    Scheduler();
    ~Scheduler();

    // Calls back every `interval` seconds (0: every frame), `repeat` + 1 times; a `delay` above 0 replaces the first
    // interval. If the key is still pending, its callback stays and only the interval changes.
    void schedule(TimerTarget target, std::string_view key, TimerCallback callback, float interval = 0,
                  int repeat = kForever, float delay = 0);
    void scheduleOnce(TimerTarget target, std::string_view key, TimerCallback callback, float delay = 0);
    void unschedule(TimerTarget target, std::string_view key);
    void unscheduleAll(TimerTarget target);
    bool isScheduled(TimerTarget target, std::string_view key) const;

    // From any thread: runs `work` on the main thread in the next step, in the order of posting.
    void post(std::function<void()> work);

    void step(float seconds);
    // Forgets every timer and all posted work.
    void clear();

private:
    struct Timer;

    Timer* findPending(TimerTarget target, std::string_view key) const;
    void stepTimer(Timer& timer, float seconds);
    void dropFinished();
    std::vector<std::function<void()>> takePosted();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine
