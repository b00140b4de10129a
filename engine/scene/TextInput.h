#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Tab, Enter, Escape };

// Something that can be typed into. It gives the keyboard back by itself when it is destroyed.
class TextInputTarget {
public:
    virtual ~TextInputTarget();

    // Finished text: typed, chosen in the input method, or pasted.
    virtual void onTextInput(std::string_view text) = 0;
    // The input method's unfinished text, which replaces the previous one; empty when there is none.
    virtual void onTextComposition(std::string_view text) = 0;
    virtual void onEditKey(EditKey key) = 0;
    // The keyboard went elsewhere, or `blur` was called.
    virtual void onFocusLost() = 0;
};

// Knows who has the keyboard and passes typing on to it. Owned by the director.
class TextInput {
public:
    // `worldBox` tells the input method where to put its candidates.
    void focus(TextInputTarget& target, const Rect& worldBox);
    // Does nothing unless `target` has the keyboard.
    void blur(TextInputTarget& target);
    TextInputTarget* getFocus() const { return focus_; }

    void type(std::string_view text);
    void compose(std::string_view text);
    void pressKey(EditKey key);

private:
    friend class TextInputTarget;

    bool letGo(const TextInputTarget& target);

    TextInputTarget* focus_ = nullptr;
};

} // namespace engine
