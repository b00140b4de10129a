/*
 * Pins the helpers that turn table cells, numbers, names, times and URLs into other forms, mainly
 * at their edges: empty pieces, a lone -1, values beyond a limit and characters cut in half. The
 * calendar test also freezes the engine's clock.
 */
#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "game/framework/utils/StringFormat.h"
#include "game/framework/utils/TimeFormat.h"
#include "game/framework/utils/UrlEncode.h"

#include <gmock/gmock.h>

namespace orvane::test {
namespace {

using namespace StringFormat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(StringFormat, ListsEndAtTheFirstEmptyPiece) {
    // A cell of just -1 is an empty list, but -1 followed by other pieces is a number. Text that
    // is no number reads as 0.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3|5|8", {3, 5, 8}}, {"3||8", {3}}, {"|3", {}}, {"3|", {3}}, {"", {}}, {"-1", {}}, {"-1|x|2.9", {-1, 0, 2}},
    };
    for (const auto& [cell, numbers] : cases)
        EXPECT_EQ(intList(cell), numbers) << cell;

    // Unlike intList(), this keeps a lone -1 as a value.
    EXPECT_THAT(floatList("-1"), ElementsAre(-1));
    EXPECT_THAT(textList("a|b;c", ';'), ElementsAre("a|b", "c"));
    // Inside a nested list an empty piece reads as 0 and does not end the list.
    EXPECT_THAT(intLists("1,,2|3"), ElementsAre(ElementsAre(1, 0, 2), ElementsAre(3)));
    // The first entry for a key wins, so 101 keeps 5. A piece without a comma is both key and
    // value.
    EXPECT_THAT(intMap("101,5|101,9|7"), ElementsAre(Pair(7, 7), Pair(101, 5)));
    EXPECT_THAT(intMap("-1"), IsEmpty());
}

TEST(StringFormat, ParsersAppendAndSplitKeepsEmptyPieces) {
    std::vector<int> numbers{1};
    parseCsvStringVec("2|3;4", numbers, ';');
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));

    std::vector<std::string> pieces;
    // The two characters form one separator, so a pair of them in a row and one at the end each
    // give an empty piece.
    split(pieces, "a/n/nb/n", "/n");
    EXPECT_THAT(pieces, ElementsAre("a", "", "b", ""));
}

TEST(StringFormat, ColoursAreTheLastSixDigits) {
    EXPECT_EQ(parseCsvStringToColor("0xf5fe00"), engine::Color(245, 254, 0));
    // Short text is filled with leading zeros: fff is read as 000fff.
    EXPECT_EQ(parseCsvStringToColor("fff"), engine::Color(0, 15, 255));
    EXPECT_EQ(parseCsvStringToColor("123456789ABCDEF"), engine::Color(0xAB, 0xCD, 0xEF));
}

TEST(StringFormat, PrintsNumbersAndTimes) {
    const std::pair<std::string, const char*> cases[] = {
        {floatToPerStr(0.125f), "12.50%"},
        {floatToPerStr(12.5f), "1250.0%"},
        {floatToPerStr(125.f), "12500%"},
        {formatNumber(250000, false), "25万"},
        {formatNumber(250000, true), "250000"},
        {intNumChangeToCh(10), "十"},
        {intNumChangeToCh(15), "一十五"},
        {longNumChangeToCh(100012345), "一亿一万二千三百四十五"},
        {formatTimeH(25 * 3600 + 61), "25:01:01"},
        {formatTimeM(3725), "02:05"},
        {formatTimeH(-1), ""},
        {convertSecToFormatTime(-5), ""},
        {convertSecToFormatTime(45), "45秒"},
        {convertSecToFormatTime(3700), "1小时1分40秒"},
        {convertSecToFormatTime(86400), "1天0小时0分0秒"},
        {convertSecToFormatTime(172800), "1天(最长1天)"},
    };
    for (const auto& [printed, expected] : cases)
        EXPECT_EQ(printed, expected);
}

TEST(StringFormat, ChecksNamesByCodePoint) {
    // The first and fourth characters are the ends of the accepted range, U+4E00 and U+9FA5.
    // U+9FA6, one further, is refused below.
    EXPECT_TRUE(machString("一星座龥Ab9"));
    for (const char* refused : {"", "a b", "星_", "，", "龦", "é", "\xE6\x98"})
        EXPECT_FALSE(machString(refused)) << refused;
    EXPECT_TRUE(machString_E_N_UNDERLINE("a_Z9"));
    EXPECT_FALSE(machString_E_N_UNDERLINE("星"));
}

TEST(StringFormat, WidthStopsAtTheEndOfACutCharacter) {
    EXPECT_EQ(getStringLenth("a星b"), 4);
    // The view ends after the first byte of the star, which still counts as 2, and the letters
    // behind it are not read.
    EXPECT_EQ(getStringLenth(std::string_view("a星bcd", 2)), 3);
}

TEST(TimeFormat, CalendarFollowsTheEnginesClock) {
    // The months count from 0 and the years from 1900, so this is 7 January 2024. A Sunday has to
    // give 7, not the 0 of tm_wday.
    std::tm sundayNoon{.tm_hour = 12, .tm_mday = 7, .tm_mon = 0, .tm_year = 124, .tm_isdst = -1};
    engine::Clock::freezeAt(std::mktime(&sundayNoon) * std::int64_t{1000000});
    EXPECT_EQ(getCurrDate(), "20240107");
    EXPECT_EQ(getWeekday(), 7);
}

TEST(UrlEncode, RoundTripsAndCopiesACutEscape) {
    EXPECT_EQ(UrlEncode::Encode("a b&星~"), "a+b%26%e6%98%9f~");
    // Decoding takes hex digits of either case, though Encode() writes small ones.
    EXPECT_EQ(UrlEncode::Decode("a+b%26%E6%98%9f"), "a b&星");
    EXPECT_EQ(UrlEncode::Decode("50%2"), "50%2");
}

} // namespace
} // namespace orvane::test
