#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// Takes the first character off a non-empty text. A malformed byte reads as U+FFFD.
char32_t takeFirst(std::string_view& text);
// The number of characters.
std::size_t length(std::string_view text);
// The first `characters` characters, or all of a shorter text.
std::string_view prefix(std::string_view text, std::size_t characters);

} // namespace engine::utf8
