#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Color;
}

// Table cells to values, and values to text. Nothing here reports an error: a malformed cell gives fewer elements.
namespace orvane::StringFormat {

// Cells. A list is "3|5|8", a list of lists "1,2|3", a map "101,5|102,9". An empty text or "-1" holds nothing (but
// for the float list, where -1 is a value), a list ends at its first empty piece, and a map's first pair for a key
// wins.
std::vector<int> intList(std::string_view text);
std::vector<float> floatList(std::string_view text);
std::vector<std::string> textList(std::string_view text, char sep = '|');
std::vector<std::vector<int>> intLists(std::string_view text);
std::map<int, int> intMap(std::string_view text);

// The same, appending to what the container holds. Only the list of texts heeds the separator.
void parseCsvStringVec(std::string_view text, std::vector<int>& out, char sep = '|');
void parseCsvStringVec(std::string_view text, std::vector<float>& out, char sep = '|');
void parseCsvStringVec(std::string_view text, std::vector<std::string>& out, char sep = '|');
void parseCsvStringVec(std::string_view text, std::vector<std::vector<int>>& out, char sep = '|');
void parseCsvStringMap(std::string_view text, std::map<int, int>& out, char sep = '|');

// Appends every piece, the empty ones too.
void split(std::vector<std::string>& out, std::string_view text, std::string_view sep);

// The text's leading number; 0 when it has none.
int toInt(std::string_view text);
std::int64_t toLong(std::string_view text);
double toDouble(std::string_view text);

// The last six hexadecimal digits as RRGGBB: "0xf5fe00".
engine::Color parseCsvStringToColor(const std::string& text);
unsigned hex2dec(std::string_view text);
int c2i(char ch);

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
std::string intToStr(int value);
std::string longToStr(long long value);
std::string floatToStr(float value, int decimals);
// 0.125 gives "12.50%"; large percentages get fewer decimals.
std::string floatToPerStr(float ratio);
std::string floatToPerStr(float ratio, int decimals);
// Counts in "万" from 100,000 on, or from 1,000,000 on when large.
std::string formatNumber(int value, bool large);
int getDigit(int value);
// Chinese numerals: of 0 to 9999, and of any 32-bit number.
std::string intNumChangeToCh(int value);
std::string longNumChangeToCh(long value);

// One or more CJK ideographs, ASCII letters and digits, and nothing else.
bool machString(std::string_view text);
// Only ASCII digits.
bool machGroupId(std::string_view text);
// Only ASCII letters, digits and '_'.
bool machString_E_N_UNDERLINE(std::string_view text);
// Display width: 1 per ASCII character, 2 per Chinese one.
int getStringLenth(std::string_view text);

// All text is UTF-8 on this platform.
inline std::string GBKToUTF8(std::string text) {
    return text;
}
inline std::string UTF8ToGBK(std::string text) {
    return text;
}

} // namespace orvane::StringFormat
