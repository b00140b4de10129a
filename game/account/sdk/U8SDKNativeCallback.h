#pragma once

#include "game/account/sdk/MessageBridge.h"

namespace orvane {

class U8SDKCallback;

// Turns the SDK's named messages into calls of a U8SDKCallback, which may be null. Owned by U8SDKInterface.
class U8SDKNativeCallback {
public:
    explicit U8SDKNativeCallback(U8SDKCallback* callback) : callback_(callback) {}

    void OnU8InitSuc(BridgeParams params);
    void OnU8LoginSuc(BridgeParams params);
    void OnU8SwitchLogin(BridgeParams params);
    void OnU8Logout(BridgeParams params);
    void OnU8PaySuc(BridgeParams params);

private:
    U8SDKCallback* callback_;
};

} // namespace orvane
