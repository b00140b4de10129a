#pragma once

#include "engine/ui/RichText.h"
#include "game/framework/Engine.h"

namespace orvane {

// Rich text from the tables' markup: "/n" ends a line, "|" ends a segment, and a segment that begins with a colour and
// "::" is drawn in that colour, as in "恭喜|0xf5fe00::勇者|!".
class SimpleRichText : public RichText {
public:
    static SimpleRichText* create() { return make<SimpleRichText>(); }
    // One that wraps in a layout's placeholder label: of its size, at its place, and added to its parent.
    static SimpleRichText* createOver(const Node* placeholder);

    // Replaces the content; an empty markup changes nothing. Segments without a colour of their own take `color`.
    void setString(const std::string& markup, int fontSize, Color color);
};

} // namespace orvane
