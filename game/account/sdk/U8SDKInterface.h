#pragma once

#include "game/account/sdk/U8SDKNativeCallback.h"
#include "game/framework/utils/Singleton.h"

#include <optional>
#include <string>

namespace orvane {

struct U8ExtraGameData;
struct U8PayParams;

// Turns each operation of the channel SDK into one message on the bridge, and registers for the SDK's answers.
class U8SDKInterface : public Singleton<U8SDKInterface> {
public:
    ~U8SDKInterface();

    // The callback object is not owned, and must live until the next initSDK() or until this object is destroyed.
    void initSDK(U8SDKCallback* callback);

    void login();
    void loginCustom(const std::string& customData);
    void switchLogin();
    void logout();
    void showAccoutCenter();
    void submitGameData(const U8ExtraGameData* data);
    void sdkExit();
    void pay(const U8PayParams* order);

    void setSupports(bool exit, bool accountCenter, bool logout);
    bool isSupportExit() const { return supportsExit_; }
    bool isSupportAccountCenter() const { return supportsAccountCenter_; }
    bool isSupportLogout() const { return supportsLogout_; }

private:
    bool supportsExit_ = false;
    bool supportsAccountCenter_ = false;
    bool supportsLogout_ = false;
    std::optional<U8SDKNativeCallback> nativeCallback_;
};

} // namespace orvane
