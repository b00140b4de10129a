#pragma once

#include "engine/ui/EditBox.h"
#include "game/framework/Engine.h"

#include <functional>
#include <optional>
#include <string>

namespace orvane {

// The edit box of the chat and the friend dialogs. A text that is too wide makes it grow to the left, out of its
// clipping panel, so that the end stays in sight. A screen holds it by value; the layout owns the box.
class InputLine final : private EditBoxDelegate {
public:
    struct Look {
        float fontSize;
        const char* placeholder;
        Color placeholderColor;
        int maxCharacters;
    };

    // Takes the place of a layout's field, which is anchored at its left edge.
    void replace(TextField* field, const Look& look);
    void setTypingHandler(std::function<void(const std::string&)> handler) { onTyped_ = std::move(handler); }

    // The text, or nothing after a toast has said that it is empty or too long.
    std::optional<std::string> checkedText(std::size_t maxBytes) const;
    void clear();

private:
    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void fit(const std::string& text);

    EditBox* box_ = nullptr;
    Vec2 inputPos_;
    Size inputSize_;
    std::function<void(const std::string&)> onTyped_;
};

} // namespace orvane
