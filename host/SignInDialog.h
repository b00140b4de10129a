#pragma once

#include "host/SdkDialog.h"

namespace orvane::host {

// Signs the player in to the central server, with an account and its password or as this device's guest.
class SignInDialog : public SdkDialog {
public:
    static SignInDialog* create(OnAccepted onSignedIn) { return engine::make<SignInDialog>(std::move(onSignedIn)); }
    explicit SignInDialog(OnAccepted onSignedIn);

private:
    void signInWithAccount();
    void signInAsGuest();
};

} // namespace orvane::host
