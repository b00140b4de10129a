#include "game/framework/utils/TextStyle.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/framework/Engine.h"

namespace orvane {
namespace {

struct Side {
    std::string_view name;
    Vec2 direction;
};

constexpr Side kSides[] = {
    {"CHILD_UP", {0, 1}}, {"CHILD_DOWN", {0, -1}}, {"CHILD_LEFT", {-1, 0}}, {"CHILD_RIGHT", {1, 0}}};
constexpr int kBehindText = -1;
constexpr float kBoldShare = 2.f / 3;

// The four copies overlap, so each is fainter than the outline they add up to; else it would outlast a fading text.
std::uint8_t opacityOfOneCopy(Tint outline) {
    const float seenThrough = 1 - static_cast<float>(outline.opacity) / kOpaque;
    return static_cast<std::uint8_t>(kOpaque * (1 - std::sqrt(std::sqrt(seenThrough))));
}

// One of an outline's four copies. It draws its parent's very glyphs, in its own colour and at its own offset, so it
// costs no second text layout and can never show a stale string.
class TextCopy : public Widget {
protected:
    Widget* createBlank() const override { return make<TextCopy>(); }

    void draw(Renderer& renderer, const DrawState& state) override {
        const Label* label = static_cast<const Text*>(getParent())->getVirtualRenderer();
        // Thin strokes that were only shifted would leave notches at every corner. So the copy reaches its offset
        // partly by being bolder, and the four merge into one round edge.
        const Vec2 byBoldness = getPosition() * kBoldShare;
        renderer.drawText(label->getLayout(), label->getFormat(), byBoldness.length(),
                          state.transform * Affine::from(-byBoldness),
                          {state.tint.color, opacityOfOneCopy(state.tint)});
    }
};

} // namespace

Text* styleText(Text* text, const TextStyle& style) {
    if (!text) return nullptr;
    if (style.font) text->setFontName(style.font);
    if (style.size > 0) text->setFontSize(style.size);
    if (style.color) colorText(text, *style.color);
    if (style.outline) outlineText(text, style.outline->color, style.outline->width);
    return text;
}

Text* styleText(Text* text, const TextStyle& style, std::string_view string) {
    if (text) text->setString(string);
    return styleText(text, style);
}

Text* styleText(Node* root, std::string_view name, const TextStyle& style) {
    return styleText(root ? root->find<Text>(name) : nullptr, style);
}

Text* styleText(Node* root, std::string_view name, const TextStyle& style, std::string_view string) {
    return styleText(root ? root->find<Text>(name) : nullptr, style, string);
}

Text* createText(std::string_view string, const TextStyle& style) {
    return styleText(Text::create({}, font::Body), style, string);
}

Text* colorText(Text* text, Color color) {
    if (!text) return nullptr;
    text->setColor(colors::kWhite);
    text->getVirtualRenderer()->setColor(color);
    return text;
}

Text* outlineText(Text* text, Color color, float width) {
    if (!text) return nullptr;
    text->enableOutline(color, 0); // an outline from the layout would lie over this one
    for (const Side& side : kSides) {
        Node* copy = text->getChildByName(side.name);
        if (!copy) {
            copy = make<TextCopy>();
            text->addChild(copy, kBehindText, side.name);
        }
        copy->setColor(color);
        copy->setPosition(side.direction * width);
    }
    return text;
}

Text* removeOutline(Text* text) {
    if (!text) return nullptr;
    for (const Side& side : kSides)
        text->removeChildByName(side.name);
    return text;
}

} // namespace orvane
