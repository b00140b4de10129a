/*
 * Wraps a Label as a widget and keeps the two sizes in step: a change of text or font goes to the
 * label first, then refreshSize measures it.
 */
#include "engine/ui/Text.h"

namespace engine {

Text* Text::create(std::string_view text, std::string_view fontName, float fontSize) {
    auto* widget = make<Text>();
    // Set on the label directly, so the size is computed once, by setString.
    widget->label_->setFontName(fontName);
    widget->label_->setFontSize(fontSize);
    widget->setString(text);
    return widget;
}

Text::Text() : label_(Label::create()) {
    label_->setAnchorPoint(anchor::kBottomLeft);
    addProtectedChild(label_);
}

void Text::setString(std::string_view text) {
    label_->setString(text);
    refreshSize();
}

void Text::setFontName(std::string_view path) {
    label_->setFontName(path);
    refreshSize();
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    refreshSize();
}

void Text::setTextAreaSize(Size box) {
    setContentSize(box);
    ignoreContentAdaptWithSize(false);
}

void Text::refreshSize() {
    // The label must have its dimensions before it is measured; an empty size leaves the text
    // unwrapped.
    label_->setDimensions(isIgnoreContentAdaptWithSize() ? Size{} : getCustomSize());
    Node::setContentSize(label_->getContentSize());
}

void Text::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    if (const auto* text = dynamic_cast<const Text*>(&source)) label_->copyProperties(*text->label_);
    refreshSize();
}

} // namespace engine
