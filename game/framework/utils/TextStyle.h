#pragma once

#include "engine/core/Color.h"
#include "game/framework/Fonts.h"

#include <optional>
#include <string_view>

namespace engine {
class Node;
class Text;
} // namespace engine

// Every routine here ignores a null text, hands the text back, and is cheap to repeat every frame.
namespace orvane {

struct Outline {
    engine::Color color = engine::colors::kBlack;
    float width = 3;
};

// How code dresses a label; what is left out stays as the layout has it.
//     constexpr TextStyle kTitle{font::Title, 40, {255, 240, 4}, Outline{{205, 48, 6}, 4}};
//     constexpr TextStyle kPrice{.font = font::Number, .outline = Outline{}};
struct TextStyle {
    // A colour that may be left out, and is written as {r, g, b}.
    struct Ink : std::optional<engine::Color> {
        constexpr Ink() = default;
        constexpr Ink(engine::Color color) : optional(color) {}
        constexpr Ink(int red, int green, int blue) : Ink(engine::Color{red, green, blue}) {}
    };

    const char* font = nullptr;
    float size = 0;
    Ink color = {};
    std::optional<Outline> outline = {};
};

engine::Text* styleText(engine::Text* text, const TextStyle& style);
engine::Text* styleText(engine::Text* text, const TextStyle& style, std::string_view string);
// The same for the text of that name below `root`.
engine::Text* styleText(engine::Node* root, std::string_view name, const TextStyle& style);
engine::Text* styleText(engine::Node* root, std::string_view name, const TextStyle& style, std::string_view string);
engine::Text* createText(std::string_view string, const TextStyle& style);

// Colours the letters alone: the widget turns white, so its children stay untinted.
engine::Text* colorText(engine::Text* text, engine::Color color);

// Puts four copies of the text behind it, shifted up, down, left and right by the width. The copies follow every later
// change of the text, so once is enough; a further call only changes their colour and width.
engine::Text* outlineText(engine::Text* text, engine::Color color = engine::colors::kBlack, float width = 3);
engine::Text* removeOutline(engine::Text* text);

} // namespace orvane
