/*
 * Finds, from the day a player was created and an activity's row, the run that is open or comes
 * next.
 */
#include "server/rules/ActivitySchedule.h"

namespace orvane::server {
namespace {

constexpr Seconds kNever = 2524579200;

} // namespace

Seconds ActivityWindow::endTime() const {
    return endDay == kEndless ? kNever : Clock::startOf(endDay);
}

std::optional<ActivityWindow> windowOf(const Player& player, const RowData& activity) {
    const int today = player.world().clock().today();
    const int length = activity.getIntData("days");
    const int period = activity.getIntData("every");
    int firstDay = Clock::dayOf(player.get<Profile>().createdAt) + activity.getIntData("after");
    if (length <= 0) return ActivityWindow{firstDay};

    if (const int daysOver = today - (firstDay + length); daysOver >= 0) {
        if (period <= 0) return std::nullopt;
        // With firstDay 100, length 7 and period 30, day 107 gives 130, and day 137 gives 160.
        firstDay += (daysOver / period + 1) * period;
    }
    return ActivityWindow{firstDay, firstDay + length};
}

} // namespace orvane::server
