/*
 * Serves the system's time or a set one, and converts it to local calendar days.
 */
#include "server/world/Clock.h"

namespace orvane::server {

Seconds Clock::now() const {
    const double fixed = fixed_;
    return fixed == kFollowsSystem ? std::time(nullptr) : static_cast<Seconds>(fixed);
}

void Clock::advance(double seconds) {
    // Without this, the first advance would add its seconds to the marker -1.
    if (fixed_ == kFollowsSystem) set(now());
    fixed_ += seconds;
}

int Clock::dayOf(Seconds time) {
    // At UTC+8, 57600 + 28800 already gives day 1, eight hours before UTC's.
    return static_cast<int>((time + calendar(time).tm_gmtoff) / kDay);
}

Seconds Clock::startOf(int day) {
    // mktime carries excess days over: day 31, as 32 January, becomes 1 February.
    std::tm midnight{.tm_mday = 1 + day, .tm_year = 1970 - 1900, .tm_isdst = -1};
    return std::mktime(&midnight);
}

std::tm Clock::calendar(Seconds time) {
    const std::time_t instant = time;
    std::tm local{};
    localtime_r(&instant, &local);
    return local;
}

std::string Clock::dateAndTime(Seconds time) {
    const std::tm local = calendar(time);
    char text[sizeof "2026-03-10 12:00:00"];
    return {text, std::strftime(text, sizeof text, "%F %T", &local)};
}

} // namespace orvane::server
