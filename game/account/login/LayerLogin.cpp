/*
 * Builds the login screen and switches it between open for login and busy with an update. The
 * button and loginSdk() both end in LoginController, while registration replaces this layer
 * through SceneLogin. checkUpdate() hides the login button and onUpgradeDone() brings it back,
 * which also happens whenever the layer's entry transition finishes.
 */
#include "game/account/login/LayerLogin.h"

#include "game/account/login/LoginController.h"
#include "game/account/login/LoginInput.h"
#include "game/account/login/LoginModel.h"
#include "game/account/login/SceneLogin.h"
#include "game/account/update/LayerUpgrade.h"
#include "game/account/update/UpgradeController.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/CustomPop.h"

namespace orvane {
namespace {

// The update screen gets 3, one above the layout, and so covers it.
enum ZOrder { kLayoutZ = 2, kUpgradeZ };

constexpr TextStyle kTip{font::Body, 24};
constexpr float kTipY = 140;

} // namespace

bool LayerLogin::init() {
    initUI();
    return true;
}

void LayerLogin::initUI() {
    root_ = addLayout(this, "UI_Login/Login", kLayoutZ);
    loginButton_ = onTap(root_, "Btn_Login", [] { LoginController::getInstance()->loginAccount(); });
    onTap(root_, "Btn_NewUser", [this] { SceneLogin::switchFrom(this, LOGIN_LAYER_TYPE::Register); });

    // The channel SDK asks for the account in a dialog of its own, so these two stay hidden.
    account_ = addLoginInput(root_, "TextField_UserID", "用户名");
    password_ = addPasswordInput(root_, "TextField_Passwd");
    setShown(root_, "Image_UserID", false);
    setShown(root_, "Image_Passwd", false);
}

void LayerLogin::onEnter() {
    Layer::onEnter();
    std::string account;
    std::string password;
    // Fills both texts by reference; they start empty and go into the hidden fields on every
    // entry.
    LoginModel::getInstance()->loadLocalAccount(account, password);
    account_->setText(account);
    password_->setText(password);
}

void LayerLogin::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    onUpgradeDone();
}

void LayerLogin::checkUpdate() {
    auto* screen = LayerUpgrade::create(this);
    if (!screen) return CustomPop::show("更新模块异常");
    // Hidden only once the screen exists, so a failed creation leaves the login open.
    loginButton_->setVisible(false);
    addChild(screen, kUpgradeZ);
    // The check blocks, so the screen is drawn first.
    scheduleOnce("LayerLogin::checkUpdate", [screen = RefPtr(screen)] { screen->checkUpgrade(); });
}

void LayerLogin::lbCheckUpdate() {
    UpgradeController::getInstance()->lb_checkUpgrade();
}

void LayerLogin::loginSdk() {
    // Leaves the caller's stack first, where the button logs in directly.
    scheduleOnce("LayerLogin::loginSdk", [] { LoginController::getInstance()->loginAccount(); });
}

void LayerLogin::showUpgradeTips(bool show) {
    // Clears the member along with the node, so no pointer to a removed tip remains, and showing
    // twice still leaves one tip.
    root_->removeChild(std::exchange(upgradeTip_, nullptr));
    if (!show) return;
    upgradeTip_ = createText("检验更新中...", kTip);
    upgradeTip_->setPosition(root_->getContentSize().width / 2, kTipY);
    root_->addChild(upgradeTip_);
}

void LayerLogin::onUpgradeDone() {
    showUpgradeTips(false);
    loginButton_->setVisible(true);
}

} // namespace orvane
