#pragma once

#include "engine/core/Geometry.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    Font* font = nullptr;
    float fontSize = 0;
    // A side that is 0 follows the text.
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
};

// A character and the start of its baseline, from the bottom left of the text's box.
struct PlacedGlyph {
    char32_t character;
    Vec2 pen;
};

// A text broken into lines and aligned. Lines break at "\n", between Chinese characters and between words; closing
// punctuation never begins a line. Owned by a label, which reuses it for each new text.
class TextLayout {
public:
    void layOut(std::string_view text, const TextFormat& format);

    std::span<const PlacedGlyph> getGlyphs() const { return glyphs_; }
    Size getTextSize() const { return textSize_; }
    Size getBoxSize() const { return boxSize_; }

private:
    struct Line {
        std::size_t end;
        float width;
    };

    void breakLines(std::string_view text, const TextFormat& format);
    void align(const TextFormat& format);

    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
    Size textSize_;
    Size boxSize_;
};

} // namespace engine
