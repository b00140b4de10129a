/*
 * Stores what each piece of rich text is made of. The text and image versions move their own
 * strings in and then hand tag, colour and opacity to the base, whose result is theirs. No picture
 * or font is loaded here.
 */
#include "game/framework/ui/myRichElement.h"

namespace orvane {

bool myRichElement::init(int newTag, Color newColor, int newOpacity) {
    tag = newTag;
    color = newColor;
    opacity = newOpacity;
    return true;
}

bool myRichElementText::init(int newTag, Color newColor, int newOpacity, std::string newText, std::string newFontName,
                             float newFontSize, Color outlineColor, float outlineWidth) {
    text = std::move(newText);
    fontName = std::move(newFontName);
    fontSize = newFontSize;
    outline = {outlineColor, outlineWidth};
    return myRichElement::init(newTag, newColor, newOpacity);
}

bool myRichElementImage::init(int newTag, Color newColor, int newOpacity, std::string newFilePath) {
    filePath = std::move(newFilePath);
    return myRichElement::init(newTag, newColor, newOpacity);
}

} // namespace orvane
