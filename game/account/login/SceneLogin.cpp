/*
 * Runs the login road as one exchangeable layer over a fixed backdrop, starting with the account
 * login. LoginModel's events move it on: a successful account login leads to the server layer, and
 * the role login's createStatus leads to the nickname layer, the hero layer or the loading scene.
 * Layers can also ask for a change themselves through switchFrom().
 */
#include "game/account/login/SceneLogin.h"

#include "game/account/login/LayerLogin.h"
#include "game/account/login/LayerRegister.h"
#include "game/account/login/LayerSelectNickname.h"
#include "game/account/login/LayerSelectRole.h"
#include "game/account/login/LayerServer.h"
#include "game/account/login/LoginModel.h"
#include "game/framework/Screen.h"
#include "game/framework/loading/SceneLoading.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/utils/ResourceUtils.h"

namespace orvane {
namespace {

// Back to front, so the current layer is drawn over the heroes.
enum ZOrder { kBackgroundZ = 1, kHeroesZ, kLayerZ };

Layer* createLayer(LOGIN_LAYER_TYPE type) {
    switch (type) {
    case LOGIN_LAYER_TYPE::Login: return LayerLogin::create();
    case LOGIN_LAYER_TYPE::Register: return LayerRegister::create();
    case LOGIN_LAYER_TYPE::SelectNickname: return LayerSelectNickname::create();
    case LOGIN_LAYER_TYPE::SelectRole: return LayerSelectRole::create();
    case LOGIN_LAYER_TYPE::Server: return LayerServer::create();
    }
    return nullptr;
}

} // namespace

void SceneLogin::switchFrom(const Node* layer, LOGIN_LAYER_TYPE next) {
    // Does nothing for a layer without a parent or under another kind of scene, as the cast then
    // gives null.
    if (auto* scene = dynamic_cast<SceneLogin*>(layer->getParent())) scene->switchLayer(next);
}

bool SceneLogin::init() {
    observe<LoginModel>();
    addBackdrop();
    switchLayer(LOGIN_LAYER_TYPE::Login);
    return true;
}

void SceneLogin::addBackdrop() {
    addCentered(this, ImageView::create(ResourceUtils::getBgPath("img_bg_login")), kBackgroundZ);

    auto* heroes = ImageView::create(ResourceUtils::getBgPath("img_juese"));
    heroes->setAnchorPoint(anchor::kBottom);
    heroes->setPosition(winSize().width / 2, visibleOrigin().y);
    addChild(heroes, kHeroesZ);
}

void SceneLogin::switchLayer(LOGIN_LAYER_TYPE type) {
    // Postponed, because the request can come from the current layer itself, and removing that
    // layer at once could destroy the object whose code is still running.
    scheduleOnce("SceneLogin::switchLayer", [this, type] {
        removeChild(currentLayer_);
        currentLayer_ = createLayer(type);
        addChild(currentLayer_, kLayerZ);
    });
}

void SceneLogin::updateSelf(const ObserverEvent& event) {
    const auto type = event.typeAs<enOBS_PARAM_TYPE_LOGIN>();
    // The type is tested before the data is read, since it decides what the pointer refers to. A
    // failed account login changes nothing here; LoginController has already shown the message.
    if (type == enOBS_PARAM_TYPE_LOGIN::Account && *event.dataAs<int>()) switchLayer(LOGIN_LAYER_TYPE::Server);
    if (type == enOBS_PARAM_TYPE_LOGIN::RoleLogin) onRoleLogin(*event.dataAs<RoleLoginResult>());
}

void SceneLogin::onRoleLogin(const RoleLoginResult& result) {
    if (!result.succeeded) return CustomPop::show("登陆角色失败！");
    switch (result.createStatus) {
    case CreateStatus::NeedsNickname: return switchLayer(LOGIN_LAYER_TYPE::SelectNickname);
    case CreateStatus::NeedsHero: return switchLayer(LOGIN_LAYER_TYPE::SelectRole);
    case CreateStatus::Ready:
        // The text is copied into the callback because result belongs to
        // LoginController::processLoginRole() and is gone once that returns.
        scheduleOnce("SceneLogin::enter-game", [payload = result.replyText] {
            Director::getInstance()->replaceScene(SceneLoading::create(payload));
        });
    }
}

} // namespace orvane
