#pragma once

#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

// Text in one font, in the node's colour, anchored in its middle. The content size is right after every change, and
// setting what is already set costs nothing. An empty font name means the default font.
class Label : public Node {
public:
    static constexpr float kDefaultFontSize = 20;

    static Label* create(std::string_view text = {}, std::string_view fontName = {}, float fontSize = kDefaultFontSize);
    Label();

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    const std::string& getFontName() const { return fontName_; }
    void setFontName(std::string_view path);
    float getFontSize() const { return format_.fontSize; }
    void setFontSize(float size);

    // Lines wrap at the width and are aligned in the box. A side that is 0 follows the text.
    void setDimensions(Size box);
    void setHorizontalAlignment(HAlign alignment);
    void setVerticalAlignment(VAlign alignment);
    // The room that the text itself takes, whatever the dimensions.
    Size getTextSize() const { return layout_.getTextSize(); }
    // For drawing the same glyphs elsewhere.
    const TextLayout& getLayout() const { return layout_; }
    const TextFormat& getFormat() const { return format_; }

    // The outline keeps its own colour and does not add to the content size. Width 0 removes it.
    void setOutline(Color color, float width);
    // Draws the outline in the grey of the same lightness, as on a disabled button, whose colours are gone.
    void setOutlineGreyed(bool greyed) { outlineGreyed_ = greyed; }

    void copyProperties(const Node& source) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    template <class T>
    void reformat(T& setting, T value);
    void layOut();

    std::string text_;
    std::string fontName_;
    TextFormat format_;
    TextLayout layout_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    bool outlineGreyed_ = false;
};

} // namespace engine
