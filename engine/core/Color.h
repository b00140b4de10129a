/*
 * Holds colours of three 8-bit channels, and tints that add an opacity, and multiplies them
 * channel by channel in whole numbers. White at full opacity leaves the other factor unchanged.
 */
#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::uint8_t kOpaque = 255;

// The product of two channels, where 255 stands for one.
constexpr std::uint8_t multiplyChannels(std::uint8_t first, std::uint8_t second) {
    // Adding 127 rounds to the nearest step: 200 * 200 gives 40127 / 255 = 157, where plain
    // division would give 156. The product is an int, so it does not overflow.
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr Color() = default;
    // Values outside 0 to 255 are not clamped but wrap, so 256 becomes 0.
    constexpr Color(int red, int green, int blue)
        : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)), b(static_cast<std::uint8_t>(blue)) {}

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color tint) const {
        return {multiplyChannels(r, tint.r), multiplyChannels(g, tint.g), multiplyChannels(b, tint.b)};
    }
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
} // namespace colors

// A colour with an opacity, by which whatever is drawn is multiplied.
struct Tint {
    Color color = colors::kWhite;
    std::uint8_t opacity = kOpaque;

    constexpr bool operator==(const Tint&) const = default;
    constexpr Tint operator*(Tint other) const {
        return {color * other.color, multiplyChannels(opacity, other.opacity)};
    }
};

} // namespace engine
