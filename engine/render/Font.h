#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string_view>

namespace engine {

// A character's ink, and the offset in pixels (y down) from the pen on the baseline to its top left.
struct GlyphImage {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

// A typeface at every size, loaded once and kept for good. Measures do not depend on the window's size.
// A character that the face lacks is taken from the default font.
class Font {
public:
    // Line height as a multiple of the font size, the same for all faces.
    static constexpr float kLineHeight = 1.2f;

    // A .ttf or .ttc file. An empty name, a system font's name such as "Arial" and a missing file (which is reported)
    // all give the default font: the largest file in "fonts/", which covers the most characters.
    static Font& get(std::string_view path);

    // How far the pen moves for a character, and for a line of text.
    float advance(char32_t character, float fontSize);
    float measure(std::string_view text, float fontSize);
    // Draws one white character, or with `outline` above 0 the character grown by that many pixels.
    GlyphImage rasterize(char32_t character, int pixelSize, int outline);

    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    ~Font();

private:
    Face* faceFor(char32_t character);

    std::unique_ptr<Face> face_;
};

} // namespace engine
