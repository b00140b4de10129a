/*
 * Keeps timers in one list; each step adds the elapsed seconds to them, calls those that are due,
 * and then runs the posted work. Ending a timer only marks it finished, and dropFinished removes
 * it later, so a callback can unschedule timers while step is still walking the list. The mutex
 * guards the posted work alone, so everything that touches timers belongs on the thread that calls
 * step.
 */
#include "engine/core/Scheduler.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

// Sixty frames of 1/60 s are to count as a second, whatever the rounding.
constexpr double kTolerance = 1e-5;

} // namespace

struct Scheduler::Timer {
    TimerTarget target;
    std::string key;
    TimerCallback callback;
    float interval;
    float firstDelay;
    int repeatsLeft;
    double waited = 0;
    double sinceLastCall = 0;
    bool finished = false;

    // Balances the increment in schedule exactly once, however often it is called. It writes to
    // the node, so a pending timer has to be finished while its node is still alive.
    void finish() {
        if (!std::exchange(finished, true) && target.node) --target.node->timerCount_;
    }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::schedule(TimerTarget target, std::string_view key, TimerCallback callback, float interval, int repeat,
                         float delay) {
    if (Timer* pending = findPending(target, key)) {
        pending->interval = interval;
        return;
    }
    if (target.node) ++target.node->timerCount_;
    timers_.push_back(
        std::make_unique<Timer>(Timer{target, std::string(key), std::move(callback), interval, delay, repeat}));
}

void Scheduler::scheduleOnce(TimerTarget target, std::string_view key, TimerCallback callback, float delay) {
    schedule(target, key, std::move(callback), 0, 0, delay);
}

void Scheduler::unschedule(TimerTarget target, std::string_view key) {
    if (Timer* timer = findPending(target, key)) timer->finish();
}

void Scheduler::unscheduleAll(TimerTarget target) {
    for (const auto& timer : timers_)
        if (timer->target.identity == target.identity) timer->finish();
}

bool Scheduler::isScheduled(TimerTarget target, std::string_view key) const {
    return findPending(target, key) != nullptr;
}

void Scheduler::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Scheduler::step(float seconds) {
    // The count is fixed up front, so timers added by a callback wait for the next step. Indexing
    // copes with the list growing, and each Timer stays put because the list holds only pointers.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i)
        stepTimer(*timers_[i], seconds);
    dropFinished();
    // The work was moved out under the lock and runs without it, so it may post again; that lands
    // in the next step.
    for (const auto& work : takePosted())
        work();
}

void Scheduler::clear() {
    for (const auto& timer : timers_)
        timer->finish();
    dropFinished();
    takePosted();
}

Scheduler::Timer* Scheduler::findPending(TimerTarget target, std::string_view key) const {
    for (const auto& timer : timers_)
        if (timer->target.identity == target.identity && !timer->finished && timer->key == key) return timer.get();
    return nullptr;
}

void Scheduler::stepTimer(Timer& timer, float seconds) {
    if (timer.finished || (timer.target.node && !timer.target.node->isActive())) return;
    timer.waited += seconds;
    timer.sinceLastCall += seconds;
    // A fresh timer with interval 0.5 that gets a step of 1.3 s is called once, with 1.3, and
    // begins its next wait at 0.3.
    const double due = timer.firstDelay > 0 ? timer.firstDelay : timer.interval;
    if (timer.waited + kTolerance < due) return;

    // The overshoot counts towards the next call, so the timer does not drift; whole missed intervals are dropped.
    timer.waited = timer.interval > 0 ? std::fmod(timer.waited - due, timer.interval) : 0;
    timer.firstDelay = 0;
    // The key is free again during the last call, which may therefore schedule it anew.
    if (timer.repeatsLeft == 0) timer.finish();
    // A repeat of 2 gives three calls, at 2, 1 and 0. The negative kForever matches neither test
    // and so never runs out.
    if (timer.repeatsLeft > 0) --timer.repeatsLeft;

    // The callback may drop the last other reference to the node.
    const RefPtr<Node> keepAlive = timer.target.node;
    timer.callback(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
}

void Scheduler::dropFinished() {
    // Callbacks are destroyed only once the list is whole again: what they captured may unschedule as it dies.
    std::vector<std::unique_ptr<Timer>> finished;
    for (auto& timer : timers_)
        if (timer->finished) finished.push_back(std::move(timer));
    std::erase(timers_, nullptr);
}

std::vector<std::function<void()>> Scheduler::takePosted() {
    const std::lock_guard lock(postedMutex_);
    return std::exchange(posted_, {});
}

} // namespace engine
