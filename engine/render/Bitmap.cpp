/*
 * Moves pictures between image files and premultiplied RGBA pixels in memory, and measures them by
 * their alpha. Loading brings every source format to RGBA32 first and multiplies the colours
 * afterwards, so the rest of the code deals with one layout. The two searches return boxes whose
 * right and bottom ends are exclusive while they are being worked out.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/SdlHandles.h"

#include <SDL_image.h>

namespace engine {

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

std::optional<Bitmap> Bitmap::load(const std::string& fullPath) {
    // Decoders that start by themselves on first use would race between the main and the loading thread.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    SdlHandle<SDL_Surface> surface(IMG_Load(fullPath.c_str()));
    // The conversion finishes before reset() frees the old surface; if it fails, the null it
    // leaves is caught below.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    // Surface rows may be padded, whereas the bitmap's rows lie end to end, so each side passes
    // its own pitch.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
    for (Pixel& pixel : bitmap.pixels) {
        // Multiplying by full alpha changes nothing.
        if (pixel.a == kOpaque) continue;
        pixel.r = multiplyChannels(pixel.r, pixel.a);
        pixel.g = multiplyChannels(pixel.g, pixel.a);
        pixel.b = multiplyChannels(pixel.b, pixel.a);
    }
    return bitmap;
}

bool Bitmap::savePng(const std::string& fullPath) const {
    constexpr int kBitsPerPixel = 24;
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel, SDL_PIXELFORMAT_RGB24));
    if (!surface) return false;
    // Dropping the alpha is enough: premultiplied colours are already what shows on black.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch(), SDL_PIXELFORMAT_RGB24,
                      surface->pixels, surface->pitch);
    return IMG_SavePNG(surface.get(), fullPath.c_str()) == 0;
}

PixelBox Bitmap::findInk() const {
    // The bounds start inside out, so the first row with ink sets them, and a clear picture leaves
    // left at or beyond right.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = pixels.data() + y * width;
        int first = 0;
        int end = width;
        // Alphas of 0 0 9 0 5 0 give first 2 and end 5; gaps within the ink do not matter.
        while (first < end && row[first].a == 0)
            ++first;
        while (first < end && row[end - 1].a == 0)
            --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

PixelBox Bitmap::findSolid() const {
    // The opaque stretch of a row that passes through the middle column, as a box of the picture's height.
    const auto stretchOf = [this](int y) {
        // An empty stretch marks a row where growth must stop: outside the picture, or not opaque
        // in the middle.
        if (y < 0 || y >= height || width == 0 || at(width / 2, y).a != kOpaque) return PixelBox{};
        int left = width / 2;
        int right = left;
        while (left > 0 && at(left - 1, y).a == kOpaque)
            --left;
        while (right < width && at(right, y).a == kOpaque)
            ++right;
        return PixelBox::between(left, 0, right, height);
    };

    // The box grows a row at a time, up or down, whichever narrows it less.
    int top = height / 2;
    // The box covers the rows from top up to but not including bottom, so it starts empty.
    int bottom = top;
    PixelBox columns{0, 0, width, height};
    PixelBox above = stretchOf(top - 1);
    PixelBox below = stretchOf(bottom);
    PixelBox best;
    while (!columns.isEmpty()) {
        // A tie goes down. When neither neighbour leaves any width, the columns become empty and
        // the loop ends.
        const bool growsUp = columns.intersection(above).width > columns.intersection(below).width;
        columns = columns.intersection(growsUp ? above : below);
        if (growsUp)
            above = stretchOf(--top - 1);
        else
            below = stretchOf(++bottom);
        // Growing can shrink the area, so the best box so far is kept: 10 rows of 100 make 1000,
        // an 11th that narrows them to 60 makes 660, and only at 17 rows, with 1020, does the
        // narrower box win.
        best = std::ranges::max(best, PixelBox{columns.x, top, columns.width, bottom - top}, {}, &PixelBox::area);
    }
    return best;
}

} // namespace engine
