/*
 * Describes the pieces of a rich text as plain data: the base holds what all pieces share, and the
 * two derived types add a text with its font and outline, or a picture's path. mySuperRichText
 * tells them apart by their type and reads the fields each time it lays out, so a field changed
 * later shows only after the next layout.
 */
#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/TextStyle.h"

#include <string>

namespace orvane {

// One piece of a mySuperRichText, which holds it.
class myRichElement : public Ref {
public:
    bool init(int tag, Color color, int opacity);

    int tag = 0; // free for the caller
    Color color;
    // Stays fully transparent until init sets it.
    int opacity = 0;
};

class myRichElementText : public myRichElement {
public:
    // An outline of width 0 is none.
    static myRichElementText* create(int tag, Color color, int opacity, std::string text, std::string fontName,
                                     float fontSize, Color outlineColor = {}, float outlineWidth = 0) {
        return make<myRichElementText>(tag, color, opacity, std::move(text), std::move(fontName), fontSize,
                                       outlineColor, outlineWidth);
    }
    bool init(int tag, Color color, int opacity, std::string text, std::string fontName, float fontSize,
              Color outlineColor, float outlineWidth);

    std::string text;
    std::string fontName;
    // The fraction is dropped when a label is made: 22.8 is drawn as 22.
    float fontSize = 0;
    Outline outline;
};

class myRichElementImage : public myRichElement {
public:
    static myRichElementImage* create(int tag, Color color, int opacity, std::string filePath) {
        return make<myRichElementImage>(tag, color, opacity, std::move(filePath));
    }
    bool init(int tag, Color color, int opacity, std::string filePath);

    // A path that yields no texture makes the layout skip the piece.
    std::string filePath;
};

} // namespace orvane
