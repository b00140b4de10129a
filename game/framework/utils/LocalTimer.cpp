/*
 * Keeps a server clock by adding a fixed lead to the device's clock on a scheduled tick. Each tick
 * moves the time first, then tells hour listeners, countdowns and due time stamps, in that order,
 * so that all of them read the new time.
 */
#include "game/framework/utils/LocalTimer.h"

#include "game/framework/Engine.h"
#include "game/framework/utils/TimeFormat.h"

#include <utility>

namespace orvane {
namespace {

constexpr const char* kTickKey = "LocalTimer::startTimer";
constexpr float kTickSeconds = 1;

int hourOf(std::int64_t time) {
    return calendarTime(time).tm_hour;
}

} // namespace

LocalTimer::~LocalTimer() {
    stopTimer();
}

void LocalTimer::startTimer(std::int64_t serverTime) {
    current_ = serverTime;
    // Server time 1000 at device time 940 gives a lead of 60, so device time 941 reads as 1001.
    serverLead_ = serverTime - deviceTime();
    scheduler().schedule(
        this, kTickKey, [this] { updateTime(); }, kTickSeconds);
}

void LocalTimer::stopTimer() {
    scheduler().unschedule(this, kTickKey);
}

bool LocalTimer::isTimeOut(int hour) const {
    return hourOf(current_) >= hour;
}

void LocalTimer::updateTime() {
    const std::int64_t previous = std::exchange(current_, deviceTime() + serverLead_);
    if (const int hour = hourOf(current_); hour != hourOf(previous))
        hourListeners_.forEach([hour](HourListener& listener) { listener.hourTick(hour); });
    // The elapsed time is taken from the clock and not assumed to be one second, since a tick can
    // come late.
    tickCountDowns(static_cast<int>(current_ - previous));
    fireDueStamps();
}

void LocalTimer::tickCountDowns(int elapsedSeconds) {
    countDownListeners_.forEach([&](TimeLocalListener& listener) {
        if (listener.endTime < current_)
            countDownListeners_.remove(&listener);
        else
            listener.timeTick(elapsedSeconds);
    });
}

void LocalTimer::fireDueStamps() {
    // Whoever registers from inside timeOut() waits for the next tick, so a stamp left in the past cannot spin.
    ListenerList<TimeStampListener> due;
    stampListeners_.forEach([&](TimeStampListener& listener) {
        if (listener.timeStamp <= current_) due.add(&listener);
    });
    due.forEach([&](TimeStampListener& listener) {
        if (!stampListeners_.contains(&listener)) return; // an earlier one removed it
        // Removal comes before the call, so that a listener registering again inside timeOut()
        // stays registered.
        stampListeners_.remove(&listener);
        listener.timeOut();
    });
}

} // namespace orvane
