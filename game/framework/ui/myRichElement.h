#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/TextStyle.h"

#include <string>

namespace orvane {

// One piece of a mySuperRichText, which holds it.
class myRichElement : public Ref {
public:
    int tag; // free for the caller
    Color color;
    int opacity;

protected:
    myRichElement(int tag, Color color, int opacity) : tag(tag), color(color), opacity(opacity) {}
};

class myRichElementText : public myRichElement {
public:
    // An outline of width 0 is none.
    static myRichElementText* create(int tag, Color color, int opacity, std::string text, std::string fontName,
                                     float fontSize, Color outlineColor = {}, float outlineWidth = 0) {
        return make<myRichElementText>(tag, color, opacity, std::move(text), std::move(fontName), fontSize,
                                       Outline{outlineColor, outlineWidth});
    }
    myRichElementText(int tag, Color color, int opacity, std::string text, std::string fontName, float fontSize,
                      Outline outline)
        : myRichElement(tag, color, opacity), text(std::move(text)), fontName(std::move(fontName)), fontSize(fontSize),
          outline(outline) {}

    std::string text;
    std::string fontName;
    float fontSize;
    Outline outline;
};

class myRichElementImage : public myRichElement {
public:
    static myRichElementImage* create(int tag, Color color, int opacity, std::string filePath) {
        return make<myRichElementImage>(tag, color, opacity, std::move(filePath));
    }
    myRichElementImage(int tag, Color color, int opacity, std::string filePath)
        : myRichElement(tag, color, opacity), filePath(std::move(filePath)) {}

    std::string filePath;
};

} // namespace orvane
