#pragma once

#include <string>
#include <string_view>

namespace orvane {

// A value of 0 to 15 as a lower-case hexadecimal digit, and back.
unsigned char ToHex(unsigned char value);
unsigned char FromHex(unsigned char digit);

// Percent-encoding as forms use it: a space is "+".
namespace UrlEncode {
std::string Encode(std::string_view text);
// A '%' too near the end to be an escape is copied.
std::string Decode(std::string_view text);
} // namespace UrlEncode

} // namespace orvane
