/*
 * Swaps a layout's text field for an edit box and keeps that box fitted to its text. The place and
 * size recorded in replace are the base for each later fit, so replace must come before the other
 * calls that use the box.
 */
#include "game/social/InputLine.h"

#include "engine/render/Font.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/EditBoxEx.h"

namespace orvane {
namespace {

constexpr float kMeasuringSize = 24;
constexpr float kRoomForCaret = 10;

} // namespace

void InputLine::replace(TextField* field, const Look& look) {
    box_ = EditBoxEx::replace(field);
    box_->setDelegate(this);
    box_->setFontName(font::Body);
    box_->setFontSize(look.fontSize);
    box_->setFontColor(colors::kWhite);
    box_->setPlaceHolder(look.placeholder);
    box_->setPlaceholderFontColor(look.placeholderColor);
    box_->setMaxLength(look.maxCharacters);
    inputPos_ = box_->getPosition();
    inputSize_ = box_->getContentSize();
}

// The limit counts bytes, not characters: ten Chinese characters in UTF-8 take 30.
std::optional<std::string> InputLine::checkedText(std::size_t maxBytes) const {
    const std::string& text = box_->getText();
    if (!text.empty() && text.size() <= maxBytes) return text;
    toast(text.empty() ? "请输入内容！" : "输入的内容太长！");
    return std::nullopt;
}

void InputLine::clear() {
    box_->setText("");
    // Called by hand so that the box shrinks back and the typing handler hears of the empty text.
    editBoxTextChanged(box_, "");
}

void InputLine::editBoxTextChanged(EditBox*, const std::string& text) {
    fit(text);
    if (onTyped_) onTyped_(text);
}

void InputLine::fit(const std::string& text) {
    // With a base width of 200, a text measuring 230 overflows by 30: the box becomes 230 wide and
    // moves left by 40, the last 10 being room for the caret. A text that fits restores the base
    // exactly.
    const float overflow = std::max(0.f, Font::get(font::Body).measure(text, kMeasuringSize) - inputSize_.width);
    box_->setContentSize({inputSize_.width + overflow, inputSize_.height});
    box_->setPositionX(overflow > 0 ? inputPos_.x - overflow - kRoomForCaret : inputPos_.x);
}

} // namespace orvane
