/*
 * Builds the JSON requests of the login road and turns the replies into LoginModel's state and
 * events. Replies enter through onRecvMessage(), which picks a handler by message id; a login
 * through the SDK is recast as such a reply and joins the same path. A successful account login
 * fills userInfo, from which the later requests take the user's ids and token. When the game
 * socket connects, a role login goes out without a hero, and choosing a hero sends it again with
 * one.
 */
#include "game/account/login/LoginController.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/account/ads/ADManager.h"
#include "game/account/login/AccountValidate.h"
#include "game/account/login/LoginModel.h"
#include "game/account/login/SignedRequest.h"
#include "game/account/sdk/SDKComponent.h"
#include "game/framework/net/HttpCommunicator.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/framework/utils/StringFormat.h"
#include "game/framework/utils/SystemUtils.h"

#include <utility>

namespace orvane {
namespace {

// Tells loginRole() to leave the hero out of the request.
constexpr ROLE_APPEND_TYPE kNoHeroChosen{0};

const tag_user_info& user() {
    return LoginModel::getInstance()->userInfo;
}

// Starts from an empty record, so nothing of the previous user carries over. userIdText is derived
// here rather than read: a userID of 42 gives "42", which loginRole() turns back into a number.
tag_user_info readUser(JsonView data) {
    tag_user_info info;
    info.userID = data["userID"].asInt();
    info.token = data["token"].asString();
    info.sdkUserID = data["sdkUserID"].asString();
    info.sdkUserName = data["sdkUserName"].asString();
    info.userIdText = std::to_string(info.userID);
    info.username = data["username"].asString();
    info.u8token = data["u8token"].asString();
    return info;
}

tagServerParam readServer(JsonView entry) {
    const auto status = entry["status"].asEnum<ServerStatus>();
    // Only these two values pass through; any other becomes Maintenance. That keeps the status
    // within LayerServer's table and stops start() from connecting.
    const bool isOpen = status == ServerStatus::Full || status == ServerStatus::Good;
    return {.index = entry["index"].asInt(),
            .id = std::to_string(entry["id"].asInt()),
            .name = entry["name"].asString(),
            .ip = entry["ip"].asString(),
            .port = std::to_string(entry["port"].asInt()),
            .status = isOpen ? status : ServerStatus::Maintenance};
}

// Unsigned and of 32 bits, which also keeps all arithmetic on the clock clear of overflow.
std::int64_t readTimestamp(JsonView data) {
    // For example, -5 gives 0 and 5000000000 gives 4294967295.
    return std::clamp<std::int64_t>(data["timestamp"].asInt64(), 0, UINT32_MAX);
}

void keepSuggestedNames(JsonView data) {
    std::vector<std::string> names;
    for (JsonView name : data["nameList"])
        names.push_back(name.asString());
    LoginModel::getInstance()->updateNickName(std::move(names));
}

} // namespace

LoginController::LoginController() {
    HttpCommunicator::getInstance()->addListener(this);
}

LoginController::~LoginController() {
    if (SDKComponent::hasInstance()) SDKComponent::releaseInstance();
}

void LoginController::loginAccount() {
    SDKComponent::getInstance()->login();
}

// Rewrites the SDK's result in the shape of a server reply, so processLoginAccount() serves both
// kinds of login. The SDK's token fills both "token" and "u8token", and the second is the one sent
// to the game server later. The result must not be null.
void LoginController::onSdkLoginAccountResult(const U8LoginResult* result) {
    const JsonObject data{{"userID", StringFormat::toInt(result->userID)},
                          {"username", result->username},
                          {"token", result->token},
                          {"sdkUserID", result->sdkUserID},
                          {"sdkUserName", result->sdkUsername},
                          {"u8token", result->token}};
    // The message is only ever shown for a failure.
    processLoginAccount(
        JsonObject{{"result", result->isSuc}, {"msg", "帐号登录失败!"}, {"data", data}}.toText().c_str());
}

void LoginController::handleRegister(const std::string& account, const std::string& password,
                                     const std::string& repeatedPassword) {
    if (!AccountValidate::checkUserID(account) || !AccountValidate::checkPasswd(password, repeatedPassword)) return;
    // Holds copies, because the arguments are gone by the time the reply arrives. It is set before
    // the request goes out, and processRegistration() uses it up; a second attempt before the
    // reply overwrites it.
    pendingRegisterAction_ = [account, password] { LoginModel::getInstance()->saveLocalAccount(account, password); };
    const auto body = SignedRequest::forAccount(account, password);
    HttpCommunicator::getInstance()->sendHttpRegisterMsg(msg::Register, body.toText().c_str());
}

void LoginController::logoutAccount() {
    SocketCommunicator::getInstance()->clear();
    // At once, not with the scene: a video that ended now would ask for its reward and so log this role back in.
    ADManager::destoryInstance();
    engine::Director::getInstance()->getTextureCache().removeUnusedTextures();
    SDKComponent::getInstance()->logout();
}

void LoginController::getServerZoneList() {
    const JsonObject body{{"mac", SystemUtils::getIdentify()},
                          {"channelId", SystemUtils::getChannelId()},
                          {"installId", SystemUtils::getGameVersion()}};
    HttpCommunicator::getInstance()->sendGetZoneListMsg(msg::ServerList, body.toText().c_str());
}

void LoginController::sendDeviceId() {
    const auto body = SignedRequest::of({{"appID", SignedRequest::kAppId},
                                         {"userId", StringFormat::toInt(user().sdkUserID)},
                                         {"umacid", SystemUtils::getIdentify()},
                                         {"idfv", ""}});
    // Sent without the waiting display, as nothing in the login road depends on the answer:
    // onRecvMessage() has no case for this id.
    HttpCommunicator::getInstance()->sendMessage(msg::DeviceReport, body.toText().c_str(),
                                                 SystemUtils::getSEND_DEV_ID_URL().c_str(), /*showWaiting=*/false);
}

// The "token" field carries the u8token, as it does in loginRole(), and not the user's other
// token.
void LoginController::handleSelectNickName(const std::string& nickName) {
    send(msg::Nickname, {{"username", user().username},
                         {"channelId", SystemUtils::getChannelId()},
                         {"userId", user().userID},
                         {"token", user().u8token},
                         {"nickName", nickName}});
}

void LoginController::handleNickNameCollection() {
    // The names come back through processNickNameCollection(), which adds them to the model's
    // pool.
    send(msg::NameSuggestions);
}

void LoginController::handleSelectRole(ROLE_APPEND_TYPE hero) {
    loginRole(hero);
}

void LoginController::loginRole(ROLE_APPEND_TYPE skinType) {
    JsonObject body{{"userId", StringFormat::toInt(user().userIdText)}, {"token", user().u8token}};
    if (skinType != kNoHeroChosen) body.set("skinType", skinType);
    send(msg::RoleLogin, body);
}

void LoginController::onRecvMessage(int id, const char* json) {
    // Ids without a case are ignored. A role login can also arrive as RoleLoginPush and is handled
    // exactly like a reply.
    switch (id) {
    case msg::AccountLogin: return processLoginAccount(json);
    case msg::Register: return processRegistration(json);
    case msg::ServerList: return processZoneList(json);
    case msg::RoleLogin:
    case msg::RoleLoginPush: return processLoginRole(json);
    case msg::Nickname: return processSelectNickName(json);
    case msg::NameSuggestions: return processNickNameCollection(json);
    }
}

void LoginController::onNetworkStateChanged(enLocalState state, const char* text) {
    ICommListener::onNetworkStateChanged(state, text);
    // The first role login names no hero; the createStatus of its reply decides whether a nickname
    // or a hero still has to be chosen. userInfo must be filled by then, since the request takes
    // the id and the token from it.
    if (state == enLocalState::SocketConnected) loginRole(kNoHeroChosen);
}

void LoginController::processRegistration(const char* json) {
    // Emptying the member before looking at the result means the action runs at most once, and a
    // refused registration leaves nothing behind for a later reply to save.
    const auto rememberAccount = std::exchange(pendingRegisterAction_, nullptr);
    if (rememberAccount && Reply(json)["result"].asBool()) rememberAccount();
    // The same reply also counts as an account login, so a newly registered player goes straight
    // on without typing the account again.
    processLoginAccount(json);
}

void LoginController::processLoginAccount(const char* json) {
    const Reply reply(json);
    if (!reply) return;

    // An int and not a bool, because observers read the event's data through dataAs<int>().
    // userInfo is replaced before the event goes out, so whoever reacts to it already sees the new
    // user.
    const int succeeded = reply["result"].asBool();
    if (succeeded)
        LoginModel::getInstance()->userInfo = readUser(reply.data());
    else
        CustomPop::showUtf8(reply.message());
    LoginModel::getInstance()->updateUI(enOBS_PARAM_TYPE_LOGIN::Account, &succeeded);
}

void LoginController::processZoneList(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;

    std::vector<tagServerParam> servers;
    for (JsonView entry : reply.data())
        servers.push_back(readServer(entry));
    // The model copies the list, so passing the address of a local is enough.
    LoginModel::getInstance()->updateZoneList(&servers);
}

void LoginController::processLoginRole(const char* json) {
    const Reply reply(json);
    if (!reply) return;

    // replyText holds a copy of the whole reply, which SceneLogin hands on to the loading scene.
    const RoleLoginResult result{json, reply["result"].asBool(), reply.data()["createStatus"].asEnum<CreateStatus>()};
    // Success is tested first, so createStatus counts for nothing after a failure. The suggested
    // names are stored, or the clock started, before the event below lets SceneLogin move on.
    // NeedsHero has nothing to prepare.
    if (!result.succeeded)
        SocketCommunicator::getInstance()->stopSocket();
    else if (result.createStatus == CreateStatus::NeedsNickname)
        keepSuggestedNames(reply.data());
    else if (result.createStatus == CreateStatus::Ready)
        LocalTimer::getInstance()->startTimer(readTimestamp(reply.data()));
    LoginModel::getInstance()->updateUI(enOBS_PARAM_TYPE_LOGIN::RoleLogin, &result);
}

void LoginController::processSelectNickName(const char* json) {
    const Reply reply(json);
    if (!reply) return;

    const int accepted = reply["result"].asBool();
    // Only acceptance becomes an event. A refusal shows the server's message and leaves the player
    // on the same layer.
    if (accepted)
        LoginModel::getInstance()->updateUI(enOBS_PARAM_TYPE_LOGIN::Nickname, &accepted);
    else
        CustomPop::showUtf8(reply.message());
}

void LoginController::processNickNameCollection(const char* json) {
    // A failed request passes silently, and the names already held stay in use.
    if (const Reply reply(json); reply["result"].asBool()) keepSuggestedNames(reply.data());
}

} // namespace orvane
