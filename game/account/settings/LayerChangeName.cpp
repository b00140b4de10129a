/*
 * Prepares the nickname box, shortens the entry to the byte limit when editing ends, and on
 * confirm sends the name only if it differs from the present one and passes checkNickname().
 */
#include "game/account/settings/LayerChangeName.h"

#include "engine/core/Utf8.h"
#include "game/account/login/AccountValidate.h"
#include "game/account/settings/SetController.h"
#include "game/framework/ui/EditBoxEx.h"
#include "game/framework/ui/Toast.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

constexpr Color kPlaceholderInk{92, 75, 56};

} // namespace

bool LayerChangeName::init() {
    if (!TransLayer::init()) return false;
    EditBoxEx* box = initUI("Ui_Settings/Ui_NameChange");
    box->setDelegate(this);
    box->setMaxLength(AccountValidate::kMaxBytes);
    box->setPlaceHolder("昵称最多六个字");
    box->setPlaceholderFontColor(kPlaceholderInk);
    return true;
}

// The box counts characters, but a nickname's limit is in bytes.
void LayerChangeName::editBoxReturn(EditBox* box) {
    std::string_view name = box->getText();
    // Drops one whole character at a time, so none is cut in half. With a limit of 4 bytes, for
    // example, two characters of three bytes each would shrink from 6 bytes to 3.
    while (name.size() > AccountValidate::kMaxBytes)
        name = utf8::prefix(name, utf8::length(name) - 1);
    box->setText(std::string(name));
}

void LayerChangeName::onConfirm(const std::string& name) {
    if (name == MainModel::getInstance()->getNickName()) return toast("请输入不同昵称");
    if (AccountValidate::checkNickname(name)) SetController::getInstance()->sendChangeNameMessage(name);
}

} // namespace orvane
