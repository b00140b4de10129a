/*
 * Sends each operation to the host as a named bridge message, with the record's fields as
 * parameters where there are any. For the way back, initSDK() registers five handlers bound to one
 * receiver that this object stores, and that receiver passes the answers to the caller's callback.
 * The handlers share one group name, so they are replaced and removed together. The support flags
 * are filled in by the receiver when the SDK reports that it is ready.
 */
#include "game/account/sdk/U8SDKInterface.h"

#include "engine/core/Log.h"
#include "game/account/sdk/U8Records.h"

namespace orvane {
namespace {

constexpr const char* kSelectorGroup = "U8Selectors";

} // namespace

U8SDKInterface::~U8SDKInterface() {
    // The registered handlers hold a plain pointer to nativeCallback_. They have to leave the
    // registry here, before the member itself is destroyed.
    MessageBridge::removeSelectorsInGroup(kSelectorGroup);
}

void U8SDKInterface::initSDK(U8SDKCallback* callback) {
    // The old handlers go first, because emplace() destroys the receiver they point to. If they
    // stayed, they would also win over the new ones, since the bridge picks the first handler
    // registered under a name.
    MessageBridge::removeSelectorsInGroup(kSelectorGroup);
    // The receiver lives inside the optional, so its address holds until the next initSDK(). A
    // null callback still gets a receiver and all five handlers; the receiver checks for null
    // itself.
    auto* receiver = &nativeCallback_.emplace(callback);
    const auto add = [receiver](const char* name, auto operation) {
        // Binding the receiver leaves BridgeParams as the only argument, which is the shape of
        // MessageBridge::Callback.
        MessageBridge::addSelector(kSelectorGroup, name, std::bind_front(operation, receiver));
    };
    add("OnU8InitSuc", &U8SDKNativeCallback::OnU8InitSuc);
    add("OnU8LoginSuc", &U8SDKNativeCallback::OnU8LoginSuc);
    add("OnU8SwitchLogin", &U8SDKNativeCallback::OnU8SwitchLogin);
    add("OnU8Logout", &U8SDKNativeCallback::OnU8Logout);
    add("OnU8PaySuc", &U8SDKNativeCallback::OnU8PaySuc);
}

void U8SDKInterface::login() {
    MessageBridge::send("login");
}

void U8SDKInterface::loginCustom(const std::string& customData) {
    MessageBridge::send("loginCustom", {{"customData", customData}});
}

void U8SDKInterface::switchLogin() {
    MessageBridge::send("switchLogin");
}

void U8SDKInterface::logout() {
    MessageBridge::send("logout");
}

void U8SDKInterface::showAccoutCenter() {
    MessageBridge::send("showAccountCenter");
}

void U8SDKInterface::submitGameData(const U8ExtraGameData* data) {
    // SDKComponent::submitExtraData() passes its pointer on unchecked and relies on this test.
    if (!data) return;
    // Numbers travel as JSON integers and text as JSON strings. Here "serverID" is a number, while
    // pay() sends "serverId" as text, so the two sets of keys are not interchangeable.
    MessageBridge::send("submitExtraData", {{"dataType", data->dataType},
                                            {"roleID", data->roleID},
                                            {"roleName", data->roleName},
                                            {"roleLevel", data->roleLevel},
                                            {"serverID", data->serverID},
                                            {"serverName", data->serverName},
                                            {"moneyNum", data->moneyNum},
                                            {"roleVip", data->roleVip},
                                            {"roleGroup", data->roleGroup}});
}

void U8SDKInterface::sdkExit() {
    MessageBridge::send("exit");
}

// The order must not be null; SDKComponent::pay() checks that before it calls.
void U8SDKInterface::pay(const U8PayParams* order) {
    engine::logInfo("U8SDK", "++++++++++ U8SDKInterface::pay");
    MessageBridge::send("pay", {{"productId", order->productId},
                                {"productName", order->productName},
                                {"productDesc", order->productDesc},
                                {"price", order->price},
                                {"buyNum", order->buyNum},
                                {"coinNum", order->coinNum},
                                {"serverId", order->serverId},
                                {"serverName", order->serverName},
                                {"roleId", order->roleId},
                                {"roleName", order->roleName},
                                {"roleLevel", order->roleLevel},
                                {"vip", order->vip},
                                {"orderID", order->orderID},
                                {"extension", order->extension}});
}

// Called when the SDK's init message arrives. Until then all three flags read false.
void U8SDKInterface::setSupports(bool exit, bool accountCenter, bool logout) {
    supportsExit_ = exit;
    supportsAccountCenter_ = accountCenter;
    supportsLogout_ = logout;
}

} // namespace orvane
