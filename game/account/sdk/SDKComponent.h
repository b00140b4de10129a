#pragma once

#include "game/account/sdk/U8Records.h"
#include "game/account/sdk/U8SDKCallback.h"
#include "game/framework/utils/Singleton.h"

namespace orvane {

// The game's face of the channel SDK, which signs players in and takes their payments. Until its first use every
// message of the SDK is dropped.
class SDKComponent final : public U8SDKCallback, public Singleton<SDKComponent> {
public:
    static void releaseInstance() { destroyInstance(); }

    SDKComponent();
    ~SDKComponent();

    void login();
    void logout();
    void pay(const U8PayParams* order);
    void submitExtraData(const U8ExtraGameData* data);

    void OnInitSuc() override {}
    void OnLoginSuc(U8LoginResult* result) override;
    void OnSwitchLogin() override {}
    void OnLogout() override;
    // Only the game server's own push proves a payment.
    void OnPaySuc() override {}

private:
    enum class LogoutState { Idle, SdkLoggedOut, AwaitingSdk };

    LogoutState logoutState_ = LogoutState::Idle;
};

} // namespace orvane
