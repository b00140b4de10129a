/*
 * Replaces a layout's text fields with edit boxes of one shared style, the password box being the
 * plain one with its input hidden.
 */
#include "game/account/login/LoginInput.h"

#include "game/account/login/AccountValidate.h"
#include "game/framework/Fonts.h"

namespace orvane {
namespace {

constexpr float kFontSize = 26;
constexpr Color kInk{253, 255, 205};

} // namespace

EditBoxEx* addLoginInput(Node* root, std::string_view fieldName, std::string_view placeholder) {
    auto* box = EditBoxEx::replace(root->find<TextField>(fieldName));
    // The limit comes from AccountValidate, so there is a single constant to change.
    box->setMaxLength(AccountValidate::kMaxBytes);
    box->setFontName(font::Body);
    box->setFontSize(kFontSize);
    box->setFontColor(kInk);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFontColor(colors::kWhite);
    return box;
}

EditBoxEx* addPasswordInput(Node* root, std::string_view fieldName) {
    auto* box = addLoginInput(root, fieldName, "密码");
    box->setPasswordEnabled(true);
    return box;
}

} // namespace orvane
