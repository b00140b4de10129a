#pragma once

namespace orvane {

struct U8LoginResult;

// What the channel SDK tells the game.
class U8SDKCallback {
public:
    virtual void OnInitSuc() = 0;
    virtual void OnLoginSuc(U8LoginResult* result) = 0;
    virtual void OnSwitchLogin() = 0;
    virtual void OnLogout() = 0;
    virtual void OnPaySuc() = 0;

protected:
    ~U8SDKCallback() = default;
};

} // namespace orvane
