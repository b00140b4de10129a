/*
 * Reads the device's clock as calendar fields and spells out durations given in seconds; the date
 * and weekday go through calendarTime(), and formatTimeH() puts the hours in front of what
 * formatTimeM() gives.
 */
#include "game/framework/utils/TimeFormat.h"

#include "engine/core/Clock.h"
#include "game/framework/utils/StringFormat.h"

#include <utility>

namespace orvane {

std::int64_t deviceTime() {
    return engine::Clock::nowSeconds();
}

std::tm calendarTime(std::int64_t secondsSinceEpoch) {
    constexpr int kFirstYear = 1900;
    const std::time_t moment = secondsSinceEpoch;
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    // A std::tm counts years from 1900 and months from 0. Once shifted, the record no longer suits
    // mktime() or strftime(), which expect the raw fields.
    calendar.tm_year += kFirstYear;
    calendar.tm_mon += 1;
    return calendar;
}

const std::tm* getNowTime() {
    static std::tm now;
    now = calendarTime(deviceTime());
    return &now;
}

std::string getCurrDate() {
    const std::tm today = calendarTime(deviceTime());
    return StringFormat::format("%d%02d%02d", today.tm_year, today.tm_mon, today.tm_mday);
}

int getWeekday() {
    constexpr int kSunday = 7;
    const int daysSinceSunday = calendarTime(deviceTime()).tm_wday;
    return daysSinceSunday == 0 ? kSunday : daysSinceSunday;
}

std::string formatTimeH(int seconds, char sep) {
    if (seconds < 0) return "";
    // Hours do not wrap at a day: 90061 gives 25, and formatTimeM() adds 01:01.
    return StringFormat::format("%02d%c", seconds / kSecondsPerHour, sep) + formatTimeM(seconds, sep);
}

std::string formatTimeM(int seconds, char sep) {
    if (seconds < 0) return "";
    return StringFormat::format("%02d%c%02d", seconds % kSecondsPerHour / kSecondsPerMinute, sep,
                                seconds % kSecondsPerMinute);
}

std::string convertSecToFormatTime(int seconds) {
    static constexpr std::pair<int, const char*> kUnits[] = {
        {kSecondsPerDay, "天"}, {kSecondsPerHour, "小时"}, {kSecondsPerMinute, "分"}, {1, "秒"}};
    if (seconds >= 2 * kSecondsPerDay) return "1天(最长1天)";

    std::string text;
    int rest = seconds;
    for (const auto& [length, word] : kUnits) {
        // Tests the whole duration, not the rest, so once a unit is written the smaller ones
        // follow even at zero: 3605 gives 1小时0分5秒. Zero matches no unit and gives an empty text.
        if (seconds < length) continue;
        text += std::to_string(rest / length) + word;
        rest %= length;
    }
    return text;
}

} // namespace orvane
