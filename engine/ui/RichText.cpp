/*
 * Turns runs of styled text into labels. Changes merely request a layout; layOut then feeds the
 * runs to a LineBreaker, which cuts them into units and gathers these into lines of pieces, and
 * makes one label per piece inside lines_. The labels are rebuilt each time, so a pointer to one
 * does not outlast a layout.
 */
#include "engine/ui/RichText.h"

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/scene/Label.h"
#include "engine/ui/Panel.h"

#include <cctype>
#include <limits>

namespace engine {
namespace {

// The part of a line that comes from one run. `run` points at the caller's run, which must stay in
// place while the lines are in use.
struct Piece {
    const TextRun* run;
    std::string text;
    float x;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float fontSize = 0;
};

bool startsWithClosingMark(std::string_view text) {
    constexpr std::u32string_view kMarks = U"，。、；：？！）》」』】”’…%,.;:?!)";
    return !text.empty() && kMarks.find(utf8::takeFirst(text)) != std::u32string_view::npos;
}

// The start of the text that no line break may split: a word or one character, and the closing marks after it.
std::string_view firstUnit(std::string_view text) {
    const auto wordEnd = std::ranges::find_if_not(text, [](unsigned char byte) { return std::isalnum(byte); });
    // At least one character, so that the caller's loop advances. "Hello, you" is taken as
    // "Hello,", then the space, then "you".
    std::size_t size = std::max(static_cast<std::size_t>(wordEnd - text.begin()), utf8::prefix(text, 1).size());
    while (startsWithClosingMark(text.substr(size)))
        size += utf8::prefix(text.substr(size), 1).size();
    return text.substr(0, size);
}

class LineBreaker {
public:
    explicit LineBreaker(float width) : width_(width) {}

    void add(const TextRun& run) {
        Font& font = Font::get(run.fontName);
        for (std::string_view rest = run.text; !rest.empty();) {
            if (rest.front() == '\n') {
                // A blank line has no piece to give it a height, so it takes the font size of the
                // run that holds the break.
                if (lines_.back().pieces.empty()) lines_.back().fontSize = run.fontSize;
                lines_.emplace_back();
                rest.remove_prefix(1);
                continue;
            }
            std::string_view unit = firstUnit(rest);
            // A word wider than a whole line gives up its first character, and the rest is tried
            // again as a word.
            if (font.measure(unit, run.fontSize) > width_) unit = utf8::prefix(unit, 1);
            place(run, unit, font.measure(unit, run.fontSize));
            rest.remove_prefix(unit.size());
        }
    }

    const std::vector<Line>& lines() const { return lines_; }

private:
    void place(const TextRun& run, std::string_view unit, float width) {
        // A closing mark that opens a run hangs over the edge rather than begin a line.
        const bool hangs = startsWithClosingMark(unit) && lines_.back().width <= width_;
        // A line of width 0 is not left, so a character wider than the limit gets no blank line
        // before it. A mark may overrun once: at a limit of 100, a mark 10 wide after 95 makes
        // 105, and the next mark wraps.
        if (lines_.back().width > 0 && lines_.back().width + width > width_ && !hangs) lines_.emplace_back();

        Line& line = lines_.back();
        if (line.pieces.empty() || line.pieces.back().run != &run) line.pieces.push_back({&run, {}, line.width});
        line.pieces.back().text += unit;
        line.width += width;
        line.fontSize = std::max(line.fontSize, run.fontSize);
    }

    float width_;
    // One empty line from the start keeps lines_.back() valid.
    std::vector<Line> lines_{1};
};

Label* labelFor(const Piece& piece, float bottom) {
    Label* label = Label::create(piece.text, piece.run->fontName, piece.run->fontSize);
    label->setColor(piece.run->color);
    label->setOpacity(piece.run->opacity);
    label->setAnchorPoint(anchor::kBottomLeft);
    label->setPosition(piece.x, bottom);
    return label;
}

} // namespace

RichText::RichText() : lines_(Panel::create()) {
    lines_->setAnchorPoint(anchor::kTopLeft);
    addProtectedChild(lines_);
}

void RichText::pushBack(TextRun run) {
    runs_.push_back(std::move(run));
    requestLayout();
}

void RichText::pushBackLineBreak() {
    pushBack(
        {.text = "\n", .fontName = {}, .fontSize = runs_.empty() ? Label::kDefaultFontSize : runs_.back().fontSize});
}

void RichText::removeAllRuns() {
    runs_.clear();
    requestLayout();
}

std::string RichText::getString() const {
    std::string text;
    for (const TextRun& run : runs_)
        text += run.text;
    return text;
}

void RichText::setVerticalSpace(float space) {
    verticalSpace_ = space;
    requestLayout();
}

void RichText::refreshSize() {
    Widget::refreshSize();
    requestLayout();
}

void RichText::layOut() {
    const bool wraps = !isIgnoreContentAdaptWithSize() && getCustomSize().width > 0;
    LineBreaker breaker(wraps ? getCustomSize().width : std::numeric_limits<float>::infinity());
    for (const TextRun& run : runs_)
        breaker.add(run);

    Size size{0, -verticalSpace_};
    for (const Line& line : breaker.lines()) {
        size = {std::max(size.width, line.width), size.height + line.fontSize * Font::kLineHeight + verticalSpace_};
    }

    lines_->removeAllChildren();
    // y grows upwards, so lines are stacked down from the full height; the pieces of a line share
    // its bottom.
    float top = size.height;
    for (const Line& line : breaker.lines()) {
        const float bottom = top - line.fontSize * Font::kLineHeight;
        for (const Piece& piece : line.pieces)
            lines_->addChild(labelFor(piece, bottom));
        top = bottom - verticalSpace_;
    }
    lines_->setContentSize(size);
    // The base version, because the override would request another layout. It follows
    // setContentSize, as getVirtualRendererSize reads lines_, and precedes the placing, which
    // needs the new height.
    Widget::refreshSize();
    lines_->setPosition(0, getContentSize().height);
}

void RichText::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* text = dynamic_cast<const RichText*>(&source);
    if (!text) return;
    runs_ = text->runs_;
    // Also requests the layout that the copied runs need.
    setVerticalSpace(text->verticalSpace_);
}

} // namespace engine
