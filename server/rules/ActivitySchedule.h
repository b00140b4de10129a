#pragma once

#include "server/world/Player.h"

namespace orvane::server {

// One run of an activity, in the days of Clock::today().
struct ActivityWindow {
    static constexpr int kEndless = std::numeric_limits<int>::max();

    int firstDay = 0;
    int endDay = kEndless; // the first day after it

    Seconds startTime() const { return Clock::startOf(firstDay); }
    // For an endless run, the time that the game takes for "never".
    Seconds endTime() const;
};

// The run of an ACTIVITY row that is open today, or else the next one; nothing when the last is over.
// Every player has a calendar of their own, which begins on their first day.
std::optional<ActivityWindow> windowOf(const Player& player, const RowData& activity);

} // namespace orvane::server
