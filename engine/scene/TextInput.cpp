/*
 * Routes typed text, compositions and edit keys to at most one focused target, and opens and
 * closes the view's keyboard as the focus comes and goes.
 */
#include "engine/scene/TextInput.h"

#include "engine/scene/Director.h"

namespace engine {

TextInputTarget::~TextInputTarget() {
    // Uses letGo and not blur, because onFocusLost is pure virtual by the time this destructor
    // runs.
    Director::getInstance()->getTextInput().letGo(*this);
}

void TextInput::focus(TextInputTarget& target, const Rect& worldBox) {
    // The old target is told of its loss before the new one is set.
    if (focus_ && focus_ != &target) blur(*focus_);
    focus_ = &target;
    if (View* view = Director::getInstance()->getView()) view->openKeyboard(worldBox);
}

void TextInput::blur(TextInputTarget& target) {
    if (letGo(target)) target.onFocusLost();
}

bool TextInput::letGo(const TextInputTarget& target) {
    if (focus_ != &target) return false;
    focus_ = nullptr;
    if (View* view = Director::getInstance()->getView()) view->closeKeyboard();
    return true;
}

void TextInput::type(std::string_view text) {
    if (focus_) focus_->onTextInput(text);
}

void TextInput::compose(std::string_view text) {
    if (focus_) focus_->onTextComposition(text);
}

void TextInput::pressKey(EditKey key) {
    if (focus_) focus_->onEditKey(key);
}

} // namespace engine
