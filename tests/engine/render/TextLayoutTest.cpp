/*
 * Checks where text breaks into lines, how it aligns in a box, and how UTF-8 is counted and cut.
 * The layout tests read the result back from the glyphs and take a change in pen height as a new
 * line. The numbers rest on a size of 20 giving 20 units to a Chinese character and 24 to a line,
 * so a box 80 wide holds four characters.
 */
#include "engine/render/TextLayout.h"
#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using TextLayouts = Stage;

// The text with a '|' where each new line begins.
std::u32string linesOf(const TextLayout& layout) {
    std::u32string text;
    float baseline = layout.getGlyphs().front().pen.y;
    for (const auto& [character, pen] : layout.getGlyphs()) {
        if (std::exchange(baseline, pen.y) != pen.y) text += U'|';
        text += character;
    }
    return text;
}

TEST_F(TextLayouts, BreakWhereAReaderWould) {
    const std::pair<const char*, std::u32string> cases[] = {
        {"一二三四", U"一二三四"},
        {"一二三四五", U"一二三四|五"},
        {"一二三四。五", U"一二三|四。五"},
        {"一二三（四）", U"一二三|（四）"},
        {"获得12345金", U"获得|12345金"},
        {"star stone", U"star |stone"},
        {"一\n二", U"一|二"},
        {"0000000000", U"000000|0000"},
    };
    for (const auto& [text, lines] : cases) {
        TextLayout layout;
        layout.layOut(text, {&Font::get({}), 20, {80, 0}});
        EXPECT_EQ(linesOf(layout), lines) << text;
        EXPECT_LE(layout.getTextSize().width, 80) << text;
    }
}

TEST_F(TextLayouts, AlignInTheirBoxAndOtherwiseSizeIt) {
    TextLayout layout;
    layout.layOut("一二\n\n三", {&Font::get({}), 20});
    // Three lines of 24, the empty one included, give 72.
    EXPECT_EQ(layout.getBoxSize(), Size(40, 72));
    const float lowestBaseline = layout.getGlyphs().back().pen.y;
    layout.layOut("一", {&Font::get({}), 20, {100, 100}, HAlign::Right, VAlign::Bottom});
    // The glyph is 20 wide and ends at the right edge, so its pen is at 100 - 20 = 80.
    EXPECT_THAT(layout.getGlyphs().front().pen, IsAt(80, lowestBaseline));
}

TEST(Utf8, CountsCharactersAndSurvivesBrokenBytes) {
    EXPECT_EQ(utf8::length("a星😀"), 3);
    EXPECT_EQ(utf8::prefix("a星😀", 2), "a星");
    std::string_view cutShort = std::string_view("星").substr(0, 2);
    EXPECT_EQ(utf8::takeFirst(cutShort), U'\uFFFD');
    // The two stray bytes count as one character each, and z is the third.
    EXPECT_EQ(utf8::length("\xFF\x80z"), 3);
}

} // namespace
} // namespace engine
