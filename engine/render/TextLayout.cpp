/*
 * Breaks a text into lines and places each glyph in a box whose y runs up. `breakLines` comes
 * first and stores every glyph's distance from its line's start along with each line's end and
 * width. `layOut` then takes the text and box sizes from those widths, and `align` adds the
 * indents and baselines, which need the finished box.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

// In ems below the top of a line; it puts Chinese characters in the line's middle.
constexpr float kBaseline = 0.98f;
// A text fits the box that was sized for it, whatever the rounding.
constexpr float kSlack = 0.01f;
constexpr char32_t kFirstWideCharacter = U'\u2E80';
constexpr std::u32string_view kNeverFirst = U" ,.!?:;)]%，。！？：；、）】》」』”’…～";
constexpr std::u32string_view kNeverLast = U"([（【《「『“‘";

bool mayBreakBetween(char32_t before, char32_t after) {
    // A line may break after a space or next to a wide character, but not between two Latin
    // letters. The space is itself in `kNeverFirst`, so in "ab cd" the only break is before the c,
    // and a run of spaces stays on the line it follows.
    const bool atBoundary = before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
    return atBoundary && kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

// The share of the spare room that goes before the text: none, half or all.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // Relies on the enumerators' order: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

void TextLayout::layOut(std::string_view text, const TextFormat& format) {
    glyphs_.clear();
    lines_.clear();
    if (!text.empty()) breakLines(text, format);

    float widest = 0;
    for (const Line& line : lines_)
        widest = std::max(widest, line.width);
    const float height = static_cast<float>(lines_.size()) * format.fontSize * Font::kLineHeight;
    // The slack keeps a rounding error from costing a whole unit: 100.005 becomes 100, while 100.3
    // becomes 101. `breakLines` allows the same slack, so the text still fits a box of that width.
    // An empty text comes out as 0.
    textSize_ = {std::max(0.f, std::ceil(widest - kSlack)), std::round(height)};
    boxSize_ = {format.box.width > 0 ? format.box.width : textSize_.width,
                format.box.height > 0 ? format.box.height : textSize_.height};
    align(format);
}

// Gives each glyph its distance from the start of its line.
void TextLayout::breakLines(std::string_view text, const TextFormat& format) {
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    float pen = 0;
    // Ends the line before glyph `end` and moves later glyphs back to start at 0. With glyphs 10
    // wide and a box of 50, "aaa bb" overflows at the last b and ends at index 4: 40 is taken off
    // both b's, putting them at 0 and 10, and the pen goes from 60 to 20. The width is 30, without
    // the space at the wrap, which would otherwise shift centred text.
    const auto endLineAt = [&](std::size_t end) {
        const auto penAt = [&](std::size_t index) { return index < glyphs_.size() ? glyphs_[index].pen.x : pen; };
        const float taken = penAt(end);
        const bool wrappedAtSpace = end > lineStart && end < glyphs_.size() && glyphs_[end - 1].character == U' ';
        lines_.push_back({end, wrappedAtSpace ? penAt(end - 1) : taken});
        for (PlacedGlyph& carried : std::span(glyphs_).subspan(end))
            carried.pen.x -= taken;
        pen -= taken;
        lineStart = end;
    };

    while (!text.empty()) {
        const char32_t character = utf8::takeFirst(text);
        if (character == U'\n') endLineAt(glyphs_.size());
        // The newline has already ended its line above; it and other control characters get no
        // glyph.
        if (character < U' ') continue;

        const std::size_t index = glyphs_.size();
        if (index > lineStart && mayBreakBetween(glyphs_.back().character, character)) lastBreak = index;
        glyphs_.push_back({character, {pen, 0}});
        pen += format.font->advance(character, format.fontSize);
        // A space may hang over the edge, so that it does not push itself or its word to the next
        // line.
        const bool overflows = format.box.width > 0 && pen > format.box.width + kSlack && character != U' ';
        // Without a break in this line, a long word is cut before the current glyph. A first glyph
        // that is too wide stays where it is, since moving it would only leave an empty line.
        if (overflows && index > lineStart) endLineAt(lastBreak > lineStart ? lastBreak : index);
    }
    endLineAt(glyphs_.size());
}

void TextLayout::align(const TextFormat& format) {
    // Measured from the box's bottom: a text 40 high centred in a box of 100 has its top at 100 -
    // 60 * 0.5 = 70.
    const float top = boxSize_.height - (boxSize_.height - textSize_.height) * shareBefore(format.vertical);
    float baseline = top - format.fontSize * kBaseline;
    std::size_t index = 0;
    for (const Line& line : lines_) {
        const float indent = (boxSize_.width - line.width) * shareBefore(format.horizontal);
        // The index runs on from line to line, and the shift is added to the stored distances, so
        // this may run only once for each `breakLines`.
        for (; index < line.end; ++index)
            glyphs_[index].pen += {indent, baseline};
        baseline -= format.fontSize * Font::kLineHeight;
    }
}

} // namespace engine
