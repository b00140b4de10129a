/*
 * Keeps a measured layout of the text in step with its settings and draws from that stored layout.
 * The setters for text, font, size, box and alignment end in layOut when the value really changes,
 * and layOut passes the measured box on as the node's content size. The outline takes no part in
 * this, as only draw reads it.
 */
#include "engine/scene/Label.h"

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

Label* Label::create(std::string_view text, std::string_view fontName, float fontSize) {
    auto* label = make<Label>();
    label->setFontName(fontName);
    label->setFontSize(fontSize);
    label->setString(text);
    return label;
}

Label::Label() : format_{.font = &Font::get({}), .fontSize = kDefaultFontSize} {
    setAnchorPoint(anchor::kCenter);
}

template <class T>
void Label::reformat(T& setting, T value) {
    // The new value is already in format_ when layOut reads it; the comparison is with the old one
    // that the exchange returns.
    if (std::exchange(setting, value) != value) layOut();
}

void Label::layOut() {
    layout_.layOut(text_, format_);
    setContentSize(layout_.getBoxSize());
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFontName(std::string_view path) {
    if (path == fontName_) return;
    fontName_ = path;
    // Two names that lead to the same Font object compare equal here, so the layout stays.
    reformat(format_.font, &Font::get(fontName_));
}

void Label::setFontSize(float size) {
    reformat(format_.fontSize, size);
}

void Label::setDimensions(Size box) {
    reformat(format_.box, box);
}

void Label::setHorizontalAlignment(HAlign alignment) {
    reformat(format_.horizontal, alignment);
}

void Label::setVerticalAlignment(VAlign alignment) {
    reformat(format_.vertical, alignment);
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Label::copyProperties(const Node& source) {
    Node::copyProperties(source);
    const auto* label = dynamic_cast<const Label*>(&source);
    if (!label) return;
    text_ = label->text_;
    fontName_ = label->fontName_;
    format_ = label->format_;
    // The finished layout is copied along with the text and format it was made from, so nothing is
    // measured again; the base call has already taken over the matching content size.
    layout_ = label->layout_;
    setOutline(label->outlineColor_, label->outlineWidth_);
    outlineGreyed_ = label->outlineGreyed_;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (outlineWidth_ > 0) {
        const Color& edge = outlineColor_;
        // The weights add up to 100, so white stays 255, while pure red gives 255 * 30 / 100 = 76.
        const int grey = (edge.r * 30 + edge.g * 59 + edge.b * 11) / 100; // the eye's weights, in percent
        const Color shown = outlineGreyed_ ? Color{grey, grey, grey} : edge;
        // Drawn first, so that the text covers the inner part of the outline. Only the opacity
        // comes from the tint.
        renderer.drawText(layout_, format_, outlineWidth_, state.transform, {shown, state.tint.opacity});
    }
    renderer.drawText(layout_, format_, 0, state.transform, state.tint);
}

} // namespace engine
