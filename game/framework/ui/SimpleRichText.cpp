/*
 * Turns markup into text runs in two passes: first into lines at "/n", which is a slash and a
 * letter and not a newline character, then into segments at "|". Each segment that is not empty
 * becomes one run in its own colour or the default.
 */
#include "game/framework/ui/SimpleRichText.h"

#include "game/framework/Fonts.h"
#include "game/framework/utils/StringFormat.h"

namespace orvane {
namespace {

constexpr std::string_view kColorMark = "::";

std::vector<std::string> piecesOf(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    StringFormat::split(pieces, text, separator);
    return pieces;
}

TextRun runOf(const std::string& segment, float fontSize, Color defaultColor) {
    // In "0xf5fe00::勇者" the mark is found at 8: the colour is read from the 8 characters before it
    // and the text starts at 10. Only the first mark counts; a later one stays in the text.
    const std::size_t mark = segment.find(kColorMark);
    if (mark == segment.npos) return {segment, font::Body, fontSize, defaultColor};
    return {segment.substr(mark + kColorMark.size()), font::Body, fontSize,
            StringFormat::parseCsvStringToColor(segment.substr(0, mark))};
}

} // namespace

SimpleRichText* SimpleRichText::createOver(const Node* placeholder) {
    SimpleRichText* text = create();
    // Without a placeholder that has a parent there is no place to take, so the text comes back
    // empty and unattached.
    if (!placeholder || !placeholder->getParent()) return text;
    // The text must keep the placeholder's size and not grow with its content, or it would not
    // wrap.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(placeholder->getContentSize());
    text->setPosition(placeholder->getBoundingBox().center());
    placeholder->getParent()->addChild(text);
    return text;
}

void SimpleRichText::setString(const std::string& markup, int fontSize, Color color) {
    if (markup.empty()) return;
    removeAllRuns();
    bool firstLine = true;
    for (const std::string& line : piecesOf(markup, "/n")) {
        // The break goes before each line but the first, so none trails: "a/nb|c" gives the runs
        // a, newline, b and c.
        if (!std::exchange(firstLine, false)) pushBack(runOf("\n", fontSize, color));
        for (const std::string& segment : piecesOf(line, "|"))
            if (!segment.empty()) pushBack(runOf(segment, fontSize, color));
    }
}

} // namespace orvane
