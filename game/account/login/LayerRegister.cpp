/*
 * Builds the registration form and wires its two buttons: one goes back to the login layer, the
 * other hands the three texts to LoginController.
 */
#include "game/account/login/LayerRegister.h"

#include "game/account/login/LoginController.h"
#include "game/account/login/LoginInput.h"
#include "game/account/login/SceneLogin.h"
#include "game/framework/Screen.h"

namespace orvane {

bool LayerRegister::init() {
    Widget* root = addLayout(this, "UI_Login/Reg");
    auto* account = addLoginInput(root, "TextField_UserID", "用户名");
    auto* password = addPasswordInput(root, "TextField_SetPasswd");
    auto* repeated = addPasswordInput(root, "TextField_RepeatPasswd");

    onTap(root, "Btn_Login", [this] { SceneLogin::switchFrom(this, LOGIN_LAYER_TYPE::Login); });
    // The fields are read at the tap, not now. Their pointers stay good because fields and button
    // belong to the same layout.
    onTap(root, "Btn_Reg", [account, password, repeated] {
        LoginController::getInstance()->handleRegister(account->getText(), password->getText(), repeated->getText());
    });
    return true;
}

} // namespace orvane
