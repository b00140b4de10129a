/*
 * Lets the player pick a nickname, suggested or typed, and waits for the verdict. A name that
 * passes the local check goes to LoginController; the answer comes back as a LoginModel event,
 * which either moves on to the role selection or shows the refusal label.
 */
#include "game/account/login/LayerSelectNickname.h"

#include "game/account/login/AccountValidate.h"
#include "game/account/login/LoginController.h"
#include "game/account/login/LoginInput.h"
#include "game/account/login/LoginModel.h"
#include "game/account/login/SceneLogin.h"
#include "game/framework/Screen.h"

namespace orvane {

bool LayerSelectNickname::init() {
    observe<LoginModel>();
    Widget* root = addLayout(this, "UI_Login/UI_RegID");
    onTap(root, "Btn_RandomName", [this] { suggestName(); });
    onTap(root, "Btn_Confirm", [this] { confirm(); });

    name_ = addLoginInput(root, "TextField_Name", "用户名");
    // Tapping the field to try another name takes the old refusal away.
    name_->addTouchDownActionEventListenerEx([this](Widget*, TouchEventType event) {
        if (event == TouchEventType::Ended) showRefusal(false);
    });
    showRefusal(false);
    return true;
}

void LayerSelectNickname::onEnter() {
    Layer::onEnter();
    // Each entry puts a fresh suggestion over whatever the field held.
    suggestName();
}

void LayerSelectNickname::updateSelf(const ObserverEvent& event) {
    if (!event.is(LoginModel::getInstance(), enOBS_PARAM_TYPE_LOGIN::Nickname)) return;
    // The event carries an int: anything but 0 means the name was accepted.
    if (*event.dataAs<int>())
        SceneLogin::switchFrom(this, LOGIN_LAYER_TYPE::SelectRole);
    else
        showRefusal(true);
}

void LayerSelectNickname::suggestName() {
    name_->setText(LoginModel::getInstance()->getValidNickName());
}

void LayerSelectNickname::confirm() {
    // A failed check has already told the player why, so nothing more is shown here.
    if (AccountValidate::checkNickname(name_->getText()))
        LoginController::getInstance()->handleSelectNickName(name_->getText());
}

void LayerSelectNickname::showRefusal(bool shown) {
    setShown(this, "Label_Tips", shown);
}

} // namespace orvane
