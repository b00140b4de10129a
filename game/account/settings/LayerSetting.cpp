/*
 * Builds the settings panel once in init() and fills it from MainModel and SoundUtils whenever it
 * enters the stage. Taps flip a sound switch, open a child dialog or log the player out. Results
 * of a rename or a gift code come back as SetModel events through updateSelf(). The panel keeps no
 * copy of the name or the switches, so its show methods read the current values and can be
 * repeated at will.
 */
#include "game/account/settings/LayerSetting.h"

#include "game/account/login/LoginController.h"
#include "game/account/login/SceneLogin.h"
#include "game/account/settings/LayerChangeName.h"
#include "game/account/settings/LayerExchangeCode.h"
#include "game/account/settings/SetModel.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/LayerGetElement.h"
#include "game/framework/ui/Toast.h"
#include "game/framework/utils/ResourceUtils.h"
#include "game/framework/utils/SoundUtils.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

// These are node names in the layout, slash included, used both to wire the buttons and to find
// them again for repainting.
constexpr const char* kMusicSwitch = "BTN_MusicOn/Off";
constexpr const char* kEffectSwitch = "BTN_SoundOn/Off";
// The dialog is added under this name and later removed by it.
constexpr const char* kRenameDialog = "LayerChangeName";
constexpr float kPortraitScale = 0.7f;
// The widest the player's name may be before it is scaled down.
constexpr float kNameRoom = 240;

} // namespace

bool LayerSetting::init() {
    if (!TransLayer::init()) return false;
    observe<SetModel>();
    initUI();
    return true;
}

void LayerSetting::initUI() {
    // The show methods look up their widgets through root_, so this has to run before the panel
    // first enters the stage.
    root_ = addLayout(this, "Ui_Settings/Ui_Settings");
    root_->find("Panel_Player")->setScale(kPortraitScale);
    styleText(root_, "Label_Music", {font::Body});
    styleText(root_, "Label_Sound", {font::Body});

    onTap(root_, "BTN_Close", [this] { removeFromParent(); });
    onTap(root_, "BTN_NameChange", [this] { addChild(LayerChangeName::create(), 0, kRenameDialog); });
    onTap(root_, kMusicSwitch, [this] { toggleMusic(); });
    onTap(root_, kEffectSwitch, [this] { toggleEffects(); });
    onTap(root_, "BTN_Exchange", [this] { addChild(LayerExchangeCode::create()); });
    onTap(root_, "BTN_Share", [] { toast("功能未开放"); });
    onTap(root_, "BTN_Logout", [this] { logOut(); });
}

void LayerSetting::onEnter() {
    TransLayer::onEnter();
    // Done on each entry, not once in init(), so the panel catches up with changes made while it
    // was off the stage.
    initInfo();
}

void LayerSetting::initInfo() {
    showPlayer();
    showSwitches();
}

void LayerSetting::updateSelf(const ObserverEvent& event) {
    switch (event.typeAs<SETTING_OBS_TYPE>()) {
    // SetModel sends this event only for a rename that went through, so after a refusal the dialog
    // stays open for another try.
    case SETTING_OBS_TYPE::Renamed: showPlayer(); return removeChildByName(kRenameDialog);
    case SETTING_OBS_TYPE::GiftReceived:
        // The event's data is a local variable of SetModel::parseExchangeData(), so it has to be
        // used within this call.
        return addChild(LayerGetElement::create(*event.dataAs<tagElementInfo>(), /*split=*/true));
    }
}

void LayerSetting::showPlayer() {
    const MainModel* player = MainModel::getInstance();
    root_->find<Panel>("Panel_Player")
        ->setBackgroundImage(ResourceUtils::getRoleMidImgPath(player->getPlayerOrvaneResId()));
    root_->find<ImageView>("IMG_Vip")->loadTexture(ResourceUtils::getVipImgPath(player->getVipLv()));
    // The text is set before its width is measured for the scale below. A name 300 wide gets 240 /
    // 300 = 0.8, and one 100 wide gets 240 / 240 = 1. Short names are thus never enlarged, and an
    // empty one causes no division by zero.
    Text* name = styleText(root_, "Label_PlayerName", {font::Title}, player->getNickName());
    // Twelve wide letters would run off the card.
    name->setScale(kNameRoom / std::max(name->getContentSize().width, kNameRoom));
}

void LayerSetting::showSwitches() {
    const SoundUtils* sound = SoundUtils::getInstance();
    root_->find<Button>(kMusicSwitch)->loadTextureNormal(ResourceUtils::getSettingImg(sound->getSoundMusicOn()));
    root_->find<Button>(kEffectSwitch)->loadTextureNormal(ResourceUtils::getSettingImg(sound->getSoundEffectOn()));
}

void LayerSetting::toggleMusic() {
    SoundUtils* sound = SoundUtils::getInstance();
    sound->setSoundMusicOn(!sound->getSoundMusicOn());
    // The track is started only when the switch has just gone on; on the way off the setter is the
    // only sound call.
    if (sound->getSoundMusicOn()) sound->playMusic("bgm");
    showSwitches();
}

void LayerSetting::toggleEffects() {
    SoundUtils* sound = SoundUtils::getInstance();
    sound->setSoundEffectOn(!sound->getSoundEffectOn());
    showSwitches();
}

void LayerSetting::logOut() {
    // Put off through the scheduler so that the scene is not replaced in the middle of this
    // panel's own tap handler. The lambda captures nothing and so does not need the panel to be
    // alive when it runs.
    scheduleOnce("SceneLogout::onEnter", [] {
        LoginController::getInstance()->logoutAccount();
        // replaceScene() swaps only the running scene, so the scenes stacked above the root are
        // popped first; otherwise those underneath would remain below the login scene.
        Director::getInstance()->popToRootScene();
        Director::getInstance()->replaceScene(SceneLogin::create());
    });
}

} // namespace orvane
