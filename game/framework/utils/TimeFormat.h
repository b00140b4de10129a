#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace orvane {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// The device's clock, in seconds since the epoch.
std::int64_t deviceTime();
// A moment in the device's time zone, with the year in full and months counted from 1.
std::tm calendarTime(std::int64_t secondsSinceEpoch);
// calendarTime() of the device's clock, in a record that the next call overwrites. Main thread only.
const std::tm* getNowTime();
// Today as "20240131".
std::string getCurrDate();
// 1 (Monday) to 7 (Sunday).
int getWeekday();

// "25:01:01"; empty for a negative time.
std::string formatTimeH(int seconds, char sep = ':');
// "02:05", without the hours; empty for a negative time.
std::string formatTimeM(int seconds, char sep = ':');
// "1小时1分40秒".
std::string convertSecToFormatTime(int seconds);

} // namespace orvane
