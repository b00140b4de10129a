/*
 * Converts text to and from percent-encoding one byte at a time, with ToHex() and FromHex()
 * handling the two halves of an escape.
 */
#include "game/framework/utils/UrlEncode.h"

#include "game/framework/utils/StringFormat.h"

namespace orvane {

unsigned char ToHex(unsigned char value) {
    return value < 10 ? '0' + value : 'a' + value - 10;
}

unsigned char FromHex(unsigned char digit) {
    if (digit >= 'A' && digit <= 'Z') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'z') return digit - 'a' + 10;
    if (digit >= '0' && digit <= '9') return digit - '0';
    return digit;
}

std::string UrlEncode::Encode(std::string_view text) {
    std::string encoded;
    for (const char& ch : text) {
        // Unsigned, so that a byte above 0x7F splits into two values of 0 to 15; a negative char
        // would shift to a negative number. 0xE5 gives 14 and 5, written %e5.
        const auto byte = static_cast<unsigned char>(ch);
        if (StringFormat::machString_E_N_UNDERLINE({&ch, 1}) || ch == '-' || ch == '.' || ch == '~') {
            encoded += ch;
        } else if (ch == ' ') {
            encoded += '+';
        } else {
            encoded += {'%', static_cast<char>(ToHex(byte >> 4)), static_cast<char>(ToHex(byte & 0xF))};
        }
    }
    return encoded;
}

std::string UrlEncode::Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Both digits must lie inside the text. In %41, index 2 is below the size 3, and 16 * 4 +
        // 1 = 65 is 'A'.
        if (text[at] == '%' && at + 2 < text.size()) {
            decoded += static_cast<char>(16 * FromHex(text[at + 1]) + FromHex(text[at + 2]));
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

} // namespace orvane
