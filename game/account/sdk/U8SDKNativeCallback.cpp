/*
 * Unpacks the SDK's messages and calls the matching method of the callback. The init and login
 * messages are dropped unless their parameters form a JSON object; the other three are mere
 * signals, whose parameters are not read.
 */
#include "game/account/sdk/U8SDKNativeCallback.h"

#include "game/account/sdk/U8Records.h"
#include "game/account/sdk/U8SDKCallback.h"
#include "game/account/sdk/U8SDKInterface.h"

namespace orvane {

void U8SDKNativeCallback::OnU8InitSuc(BridgeParams params) {
    if (!params.isMap()) return;
    // Stored before OnInitSuc() is called, so the callback can already ask what is supported. The
    // flags are kept even when there is no callback.
    U8SDKInterface::getInstance()->setSupports(params.flag("isSupportExit"), params.flag("isSupportAccountCenter"),
                                               params.flag("isSupportLogout"));
    if (callback_) callback_->OnInitSuc();
}

void U8SDKNativeCallback::OnU8LoginSuc(BridgeParams params) {
    if (!params.isMap() || !callback_) return;
    U8LoginResult* result = U8LoginResult::create();
    // A missing key does not stop the login: it arrives as false or as empty text. A login that
    // failed is passed on too, with isSuc telling the difference.
    result->isSuc = params.flag("isSuc");
    result->isSwitchAccount = params.flag("isSwitchAccount");
    result->userID = params.text("userID");
    result->sdkUserID = params.text("sdkUserID");
    result->username = params.text("username");
    result->sdkUsername = params.text("sdkUsername");
    result->token = params.text("token");
    callback_->OnLoginSuc(result);
}

void U8SDKNativeCallback::OnU8SwitchLogin(BridgeParams) {
    if (callback_) callback_->OnSwitchLogin();
}

void U8SDKNativeCallback::OnU8Logout(BridgeParams) {
    if (callback_) callback_->OnLogout();
}

void U8SDKNativeCallback::OnU8PaySuc(BridgeParams) {
    if (callback_) callback_->OnPaySuc();
}

} // namespace orvane
