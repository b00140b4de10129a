#pragma once

#include "game/framework/Controller.h"

#include <functional>
#include <string>

namespace orvane {

struct U8LoginResult;
enum ROLE_APPEND_TYPE : int;

// Sends the requests of the login road, to the central server and to the game server, and hands the replies to
// LoginModel.
class LoginController final : public Controller<LoginController> {
public:
    LoginController();
    ~LoginController();

    // The channel SDK asks for the account and the password itself.
    void loginAccount();
    void onSdkLoginAccountResult(const U8LoginResult* result);
    void handleRegister(const std::string& account, const std::string& password, const std::string& repeatedPassword);
    void logoutAccount();

    void getServerZoneList();
    void sendDeviceId();

    void handleSelectNickName(const std::string& nickName);
    void handleNickNameCollection();
    void handleSelectRole(ROLE_APPEND_TYPE hero);

    void onRecvMessage(int id, const char* json) override;
    void onNetworkStateChanged(enLocalState state, const char* text) override;

private:
    void loginRole(ROLE_APPEND_TYPE skinType);

    void processRegistration(const char* json);
    void processLoginAccount(const char* json);
    void processZoneList(const char* json);
    void processLoginRole(const char* json);
    void processSelectNickName(const char* json);
    void processNickNameCollection(const char* json);

    std::function<void()> pendingRegisterAction_; // remembers the account once the server has accepted it
};

} // namespace orvane
