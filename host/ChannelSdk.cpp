#include "host/ChannelSdk.h"

#include "game/account/EntryPoints.h"
#include "game/account/sdk/MessageBridge.h"
#include "host/PayDialog.h"
#include "host/SignInDialog.h"

#include <utility>

namespace orvane::host {
namespace {

void tellGame(const char* callback, const JsonObject& params = {}) {
    const JsonObject message{{MessageBridge::kMethodKey, callback}, {MessageBridge::kParamsKey, params}};
    Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler(nullptr, nullptr, message.toText().c_str());
}

void reportLogin(JsonView user) {
    tellGame("OnU8LoginSuc", {{"isSuc", true},
                              {"isSwitchAccount", false},
                              {"userID", user["userID"].asString()},
                              {"sdkUserID", user["sdkUserID"].asString()},
                              {"username", user["username"].asString()},
                              {"sdkUsername", user["sdkUserName"].asString()},
                              {"token", user["u8token"].asString()}});
}

} // namespace

ChannelSdk::ChannelSdk() : bridge_(MessageBridge::kHostClass) {
    bridge_.defineProcedure(MessageBridge::kHostMethod, [this](const std::string& text) { receive(text); });
}

void ChannelSdk::receive(const std::string& text) {
    // The module listens only from its own first message on.
    if (!std::exchange(announced_, true))
        tellGame("OnU8InitSuc",
                 {{"isSupportExit", true}, {"isSupportAccountCenter", false}, {"isSupportLogout", true}});

    // Role data is for a channel's statistics, of which the desktop keeps none.
    const Reply message(text);
    const auto method = message[MessageBridge::kMethodKey].asString();
    if (method == "login" || method == "loginCustom" || method == "switchLogin") return login();
    if (method == "logout") return logout();
    if (method == "pay") return pay(message[MessageBridge::kParamsKey]);
    if (method == "exit") engine::Director::getInstance()->end();
}

void ChannelSdk::login() {
    if (!dialog_.isShowing()) dialog_.show(SignInDialog::create(reportLogin));
}

void ChannelSdk::logout() {
    dialog_.clear();
    tellGame("OnU8Logout");
}

void ChannelSdk::pay(JsonView order) {
    dialog_.show(PayDialog::create(order, [](JsonView) { tellGame("OnU8PaySuc"); }));
}

} // namespace orvane::host
