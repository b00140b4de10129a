#pragma once

#include "engine/core/Color.h"
#include "engine/render/PixelBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One pixel, with the colour already multiplied by the alpha so that filtering leaves no dark fringes.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture in main memory, top row first. Usable on any thread.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {});
    // Decodes a PNG or JPEG file; nothing when it is missing or broken.
    static std::optional<Bitmap> load(const std::string& fullPath);
    // Saves the picture as it looks on black.
    bool savePng(const std::string& fullPath) const;

    // The smallest box around all that is not clear.
    PixelBox findInk() const;
    // A large box around the middle in which every pixel is opaque: all of a backdrop, the inside of a panel.
    PixelBox findSolid() const;
    // Bytes per row.
    int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Color colorAt(int x, int y) const { return {at(x, y).r, at(x, y).g, at(x, y).b}; }
};

} // namespace engine
