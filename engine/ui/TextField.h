#pragma once

#include "engine/scene/TextInput.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;

// One line of text that the player edits. A click gives it the keyboard; Enter, Escape, a touch elsewhere or leaving
// the screen take it away, and Tab passes it to the next field of the layout.
// A text wider than the field slides to keep the caret in view.
class TextField : public Widget, private TextInputTarget {
public:
    static TextField* create() { return make<TextField>(); }
    TextField();

    // Setting the text is not typing: it is not limited, and nobody is told.
    const std::string& getText() const { return text_; }
    void setText(std::string_view text);

    const std::string& getFontName() const;
    float getFontSize() const;
    void setFontName(std::string_view path);
    void setFontSize(float size);
    // Multiplied by the widget's own colour.
    void setFontColor(Color color);

    void setPlaceHolder(std::string_view text);
    void setPlaceholderFontColor(Color color);

    // In characters; 0 is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    bool isPasswordEnabled() const { return password_; }
    void setPasswordEnabled(bool password);
    // Takes digits only.
    void setNumeric(bool numeric) { numeric_ = numeric; }

    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }

    void copyProperties(const Node& source) override;
    void onExit() override;

protected:
    Widget* createBlank() const override { return create(); }
    void onClicked() override;
    void onContentSizeChanged() override { redraw(); }

    virtual void onEditingBegan() {}
    virtual void onTextEdited() {}
    virtual void onEditingEnded() {}

private:
    void onTextInput(std::string_view text) override;
    void onTextComposition(std::string_view text) override;
    void onEditKey(EditKey key) override;
    void onFocusLost() override;

    bool accepts(char32_t character) const;
    void erase(std::size_t index);
    void moveCaretTo(std::size_t index);
    void moveCaretNear(Vec2 world);
    std::string shown(std::string_view text) const;
    float widthOf(std::string_view text) const;
    void blink();
    void redraw();

    Node* window_;
    Label* label_;
    Label* placeholder_;
    Node* caret_;
    Node* outsideSensor_;
    std::string text_;
    std::string composition_;
    std::size_t caretIndex_ = 0; // in characters
    int maxLength_ = 0;
    bool password_ = false;
    bool numeric_ = false;
    bool editing_ = false;
};

} // namespace engine
