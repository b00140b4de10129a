/*
 * Reads UTF-8 one character at a time: takeFirst shortens the view it is given, and length and
 * prefix loop over it, so a malformed byte counts the same in all three.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::size_t kLongestSequence = 4;

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

char32_t takeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, while exactly one
    // marks a stray continuation byte.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0) return lead;

    const std::string_view tail = text.substr(0, size - 1);
    // Only the lead byte is gone by now, so after a malformed sequence reading resumes at the very
    // next byte.
    if (size == 1 || size > kLongestSequence || tail.size() < size - 1 || !std::ranges::all_of(tail, isContinuation))
        return kReplacement;
    // For E2 82 AC the lead keeps 0x2, and two shifts by six bits give 0x20AC.
    char32_t character = lead & (0x7Fu >> size);
    for (const char byte : tail)
        character = character << 6 | (byte & 0x3Fu);
    text.remove_prefix(tail.size());
    return character;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        takeFirst(text);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters)
        takeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace engine::utf8
