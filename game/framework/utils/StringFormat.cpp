#include "game/framework/utils/StringFormat.h"

#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace orvane::StringFormat {
namespace {

constexpr std::string_view kEmptyCell = "-1";
constexpr int kMyriad = 10000;

std::vector<std::string_view> allPieces(std::string_view text, std::string_view sep) {
    std::vector<std::string_view> pieces;
    for (std::size_t cut; !sep.empty() && (cut = text.find(sep)) != text.npos; text.remove_prefix(cut + sep.size()))
        pieces.push_back(text.substr(0, cut));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> piecesUpToFirstEmpty(std::string_view text, char sep) {
    auto pieces = allPieces(text, {&sep, 1});
    pieces.erase(std::ranges::find(pieces, std::string_view()), pieces.end());
    return pieces;
}

std::vector<std::string_view> cellPieces(std::string_view text, char sep = '|') {
    return piecesUpToFirstEmpty(text == kEmptyCell ? "" : text, sep);
}

template <class Container>
Container parsed(std::string_view text, char sep = '|') {
    Container values;
    parseCsvStringVec(text, values, sep);
    return values;
}

bool isAsciiDigit(char32_t ch) {
    return ch >= '0' && ch <= '9';
}
bool isAsciiAlnum(char32_t ch) {
    return isAsciiDigit(ch) || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// UTF-8 sorts bytewise as its code points do, and every ideograph in this range takes three bytes.
constexpr std::size_t kIdeographBytes = 3;
bool beginsWithIdeograph(std::string_view text) {
    const std::string_view first = text.substr(0, kIdeographBytes);
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    return first.size() == kIdeographBytes && first >= "一" && first <= "龥" && isContinuation(first[1]) &&
           isContinuation(first[2]);
}

} // namespace

std::vector<int> intList(std::string_view text) {
    return parsed<std::vector<int>>(text);
}
std::vector<float> floatList(std::string_view text) {
    return parsed<std::vector<float>>(text);
}
std::vector<std::string> textList(std::string_view text, char sep) {
    return parsed<std::vector<std::string>>(text, sep);
}
std::vector<std::vector<int>> intLists(std::string_view text) {
    return parsed<std::vector<std::vector<int>>>(text);
}

std::map<int, int> intMap(std::string_view text) {
    std::map<int, int> pairs;
    parseCsvStringMap(text, pairs);
    return pairs;
}

void parseCsvStringVec(std::string_view text, std::vector<int>& out, char) {
    for (std::string_view piece : cellPieces(text))
        out.push_back(toInt(piece));
}

void parseCsvStringVec(std::string_view text, std::vector<float>& out, char) {
    for (std::string_view piece : piecesUpToFirstEmpty(text, '|'))
        out.push_back(static_cast<float>(toDouble(piece)));
}

void parseCsvStringVec(std::string_view text, std::vector<std::string>& out, char sep) {
    for (std::string_view piece : cellPieces(text, sep))
        out.emplace_back(piece);
}

void parseCsvStringVec(std::string_view text, std::vector<std::vector<int>>& out, char) {
    for (std::string_view piece : cellPieces(text)) {
        std::vector<int>& inner = out.emplace_back();
        for (std::string_view number : allPieces(piece, ","))
            inner.push_back(toInt(number));
    }
}

void parseCsvStringMap(std::string_view text, std::map<int, int>& out, char) {
    for (std::string_view piece : cellPieces(text)) {
        const std::size_t comma = piece.find(',');
        out.emplace(toInt(piece), toInt(comma == piece.npos ? piece : piece.substr(comma + 1)));
    }
}

void split(std::vector<std::string>& out, std::string_view text, std::string_view sep) {
    for (std::string_view piece : allPieces(text, sep))
        out.emplace_back(piece);
}

int toInt(std::string_view text) {
    return static_cast<int>(std::clamp<std::int64_t>(toLong(text), INT_MIN, INT_MAX));
}
std::int64_t toLong(std::string_view text) {
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}
double toDouble(std::string_view text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

engine::Color parseCsvStringToColor(const std::string& text) {
    const unsigned rgb = hex2dec(text);
    return {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF)};
}

unsigned hex2dec(std::string_view text) {
    unsigned value = 0;
    for (char ch : text)
        value = value << 4 | static_cast<unsigned>(c2i(ch));
    return value;
}

int c2i(char ch) {
    if (isAsciiDigit(ch)) return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
    return -1;
}

std::string format(const char* pattern, ...) {
    std::va_list measuring, printing;
    va_start(measuring, pattern);
    va_copy(printing, measuring);
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, measuring), 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, printing);
    va_end(printing);
    va_end(measuring);
    return text;
}

std::string intToStr(int value) {
    return std::to_string(value);
}
std::string longToStr(long long value) {
    return std::to_string(value);
}
std::string floatToStr(float value, int decimals) {
    return format("%.*f", decimals, value);
}

std::string floatToPerStr(float ratio) {
    const float percent = ratio * 100;
    return floatToPerStr(ratio, percent < 1000 ? 2 : percent < 10000 ? 1 : 0);
}

std::string floatToPerStr(float ratio, int decimals) {
    return floatToStr(ratio * 100, decimals) + "%";
}

std::string formatNumber(int value, bool large) {
    const int limit = (large ? 100 : 10) * kMyriad;
    return value < limit ? intToStr(value) : intToStr(value / kMyriad) + "万";
}

int getDigit(int value) {
    int digits = 0;
    for (; value != 0; value /= 10)
        ++digits;
    return digits;
}

std::string intNumChangeToCh(int value) {
    static constexpr std::array kDigits{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static constexpr std::array kPositions{"", "十", "百", "千"};
    if (value == 10) return kPositions[1];

    std::string words;
    for (std::size_t position = 0; value > 0 && position < kPositions.size(); ++position, value /= 10)
        words.insert(0, std::string(kDigits[value % 10]) + kPositions[position]);
    return words;
}

std::string longNumChangeToCh(long value) {
    static constexpr std::array kGroups{"", "万", "亿"};
    std::string words;
    for (std::size_t group = 0; value > 0 && group < kGroups.size(); ++group, value /= kMyriad)
        words.insert(0, intNumChangeToCh(static_cast<int>(value % kMyriad)) + kGroups[group]);
    return words;
}

bool machString(std::string_view text) {
    if (text.empty()) return false;
    while (!text.empty()) {
        const bool ideograph = beginsWithIdeograph(text);
        if (!ideograph && !isAsciiAlnum(text.front())) return false;
        text.remove_prefix(ideograph ? kIdeographBytes : 1);
    }
    return true;
}

bool machGroupId(std::string_view text) {
    return std::ranges::all_of(text, isAsciiDigit);
}

bool machString_E_N_UNDERLINE(std::string_view text) {
    return std::ranges::all_of(text, [](char ch) { return isAsciiAlnum(ch) || ch == '_'; });
}

int getStringLenth(std::string_view text) {
    constexpr unsigned char kLastNarrow = '~';
    int width = 0;
    for (std::size_t at = 0; at < text.size() && text[at] != '\0';) {
        const bool narrow = static_cast<unsigned char>(text[at]) <= kLastNarrow;
        width += narrow ? 1 : 2;
        at += narrow ? 1 : kIdeographBytes;
    }
    return width;
}

} // namespace orvane::StringFormat
