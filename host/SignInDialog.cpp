#include "host/SignInDialog.h"

#include "engine/io/KeyValueStore.h"
#include "engine/io/ProtectedStorage.h"
#include "engine/ui/TextField.h"
#include "game/account/login/AccountValidate.h"
#include "game/account/login/LoginModel.h"
#include "game/account/login/SignedRequest.h"
#include "game/framework/Engine.h"

namespace orvane::host {
namespace {

constexpr const char* kAccountField = "Sdk_Account";
constexpr const char* kPasswordField = "Sdk_Password";

constexpr const char* kGuestNameKey = "sdk.guestName";
constexpr const char* kGuestPasswordKey = "sdk.guestPassword";
constexpr std::size_t kGuestNameDigits = 10;
constexpr std::size_t kGuestPasswordDigits = 32;

// A guest is an ordinary account whose name and password only this device knows. They are stored before they are first
// sent, so that a reply that gets lost cannot orphan the account.
JsonObject guestRequest() {
    auto& store = KeyValueStore::shared();
    auto password = ProtectedStorage::open(store.getString(kGuestPasswordKey));
    if (!password) {
        password = ProtectedStorage::randomHex(kGuestPasswordDigits);
        store.setString(kGuestNameKey, "g_" + ProtectedStorage::randomHex(kGuestNameDigits));
        store.setString(kGuestPasswordKey, ProtectedStorage::seal(*password));
    }
    return SignedRequest::forAccount(store.getString(kGuestNameKey), *password);
}

} // namespace

SignInDialog::SignInDialog(OnAccepted onSignedIn) : SdkDialog("Host/SignIn", std::move(onSignedIn)) {
    std::string account;
    std::string password;
    LoginModel::getInstance()->loadLocalAccount(account, password);
    find<TextField>(kPasswordField)->setPasswordEnabled(true);
    for (const auto& [name, text] : {std::pair{kAccountField, account}, std::pair{kPasswordField, password}}) {
        find<TextField>(name)->setMaxLength(AccountValidate::kMaxBytes);
        find<TextField>(name)->setText(text);
    }
    onButton("Sdk_Login", [this] { signInWithAccount(); });
    onButton("Sdk_Guest", [this] { signInAsGuest(); });
}

void SignInDialog::signInWithAccount() {
    const auto account = find<TextField>(kAccountField)->getText();
    const auto password = find<TextField>(kPasswordField)->getText();
    if (account.empty() || password.empty()) return showProblem("请输入帐号和密码");
    request("login", SignedRequest::forAccount(account, password),
            {.accepted = [account, password] { LoginModel::getInstance()->saveLocalAccount(account, password); }});
}

void SignInDialog::signInAsGuest() {
    const auto guest = guestRequest();
    request("login", guest, {.refused = [this, guest] { request("regTasteUser", guest, {}); }});
}

} // namespace orvane::host
