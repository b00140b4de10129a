#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>

namespace orvane::server {

using Seconds = std::int64_t;

constexpr Seconds kMinute = 60;
constexpr Seconds kHour = 60 * kMinute;
constexpr Seconds kDay = 24 * kHour;

// The server's time: the system's, until it is set; from then on it moves only when told. Days change at local
// midnight.
class Clock {
public:
    // Since the epoch.
    Seconds now() const;
    // The number of today, counted in local days since the epoch.
    int today() const { return dayOf(now()); }

    void set(Seconds time) { fixed_ = static_cast<double>(time); }
    void advance(double seconds);

    static int dayOf(Seconds time);
    // The local midnight at which that day begins.
    static Seconds startOf(int day);
    static std::tm calendar(Seconds time);
    // "2026-03-10 12:00:00"
    static std::string dateAndTime(Seconds time);

private:
    static constexpr double kFollowsSystem = -1;

    std::atomic<double> fixed_ = kFollowsSystem;
};

} // namespace orvane::server
