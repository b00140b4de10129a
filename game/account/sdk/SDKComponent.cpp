/*
 * Passes the game's requests on to U8SDKInterface and takes the SDK's answers as its registered
 * callback. A logout can begin on either side, so a small state pairs the game's request with the
 * SDK's notice and keeps one from setting off the other again.
 */
#include "game/account/sdk/SDKComponent.h"

#include "engine/scene/Director.h"
#include "game/account/login/LoginController.h"
#include "game/account/login/SceneLogin.h"
#include "game/account/sdk/U8SDKInterface.h"

namespace orvane {

SDKComponent::SDKComponent() {
    U8SDKInterface::getInstance()->initSDK(this);
}

SDKComponent::~SDKComponent() {
    // Puts a null callback in place, so that later messages do not reach a destroyed object.
    if (U8SDKInterface::hasInstance()) U8SDKInterface::getInstance()->initSDK(nullptr);
}

void SDKComponent::login() {
    U8SDKInterface::getInstance()->login();
}

void SDKComponent::logout() {
    // The SDK has already reported this logout, so it is not asked for another.
    if (logoutState_ == LogoutState::SdkLoggedOut) {
        logoutState_ = LogoutState::Idle;
        return;
    }
    logoutState_ = LogoutState::AwaitingSdk;
    U8SDKInterface::getInstance()->logout();
}

void SDKComponent::pay(const U8PayParams* order) {
    if (order) U8SDKInterface::getInstance()->pay(order);
}

void SDKComponent::submitExtraData(const U8ExtraGameData* data) {
    U8SDKInterface::getInstance()->submitGameData(data);
}

void SDKComponent::OnLoginSuc(U8LoginResult* result) {
    // A switch of account does not go through LoginController; it moves a running login scene to
    // the server step and does nothing in other scenes.
    if (!result->isSwitchAccount) return LoginController::getInstance()->onSdkLoginAccountResult(result);
    if (auto* scene = dynamic_cast<SceneLogin*>(engine::Director::getInstance()->getRunningScene()))
        scene->switchLayer(LOGIN_LAYER_TYPE::Server);
}

void SDKComponent::OnLogout() {
    // After logout() the notice completes the request and the state is Idle again. A notice that
    // nobody asked for leaves SdkLoggedOut, which makes the next logout() send nothing.
    logoutState_ = logoutState_ == LogoutState::AwaitingSdk ? LogoutState::Idle : LogoutState::SdkLoggedOut;
}

} // namespace orvane
