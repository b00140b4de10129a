/*
 * Fills the tip for one kind of gem and closes it once a button has done its work. init keeps the
 * template id and the callbacks, loads the layout, then reads GemModel to fill it. Compose sends
 * its own request, while inlay and remove both run the single move callback that the opener chose
 * to fit isInlay. Entering and leaving also switch the guide between this tip and the gem screen.
 */
#include "game/equipment/gems/ChooseGemLayer.h"

#include "game/equipment/EquipWidgets.h"
#include "game/equipment/gems/GemController.h"
#include "game/equipment/gems/UIGem.h"
#include "game/framework/Screen.h"
#include "game/social/guide/GuideManager.h"

namespace orvane {
namespace {

constexpr int kShadeOpacity = 128;
constexpr int kTopGemLevel = 9;
constexpr float kBasisPoints = 10000;

// The cast drops what is below one basis point, so 0.125 becomes 1250 and a difference too small
// to matter does not colour the label.
int inBasisPoints(float fraction) {
    return static_cast<int>(fraction * kBasisPoints);
}

} // namespace

bool ChooseGemLayer::init(const UIGem* gem, Callback move, bool isInlay, Callback onClose) {
    // A missing gem is refused before the base class is set up, as the lines below read from it.
    if (!gem || !ModalLayer::init()) return false;
    setName("ChooseGemLayer");
    templateId_ = gem->getTemplateId();
    move_ = std::move(move);
    onClose_ = std::move(onClose);
    initUI(isInlay);
    updateFromData();
    return true;
}

void ChooseGemLayer::initUI(bool isInlay) {
    openPopup(*this, "Ui_Role/Ui_GemTip", kShadeOpacity);
    onTap(this, "BTN_Close", [this] {
        if (onClose_) onClose_();
        dispose();
    });
    onTap(this, "BTN_Synthesis", [this] { onBtnClick(BTN_TAG::Compose); });
    onTap(this, "BTN_Mosaic", [this] { onBtnClick(BTN_TAG::Inlay); })->setVisible(!isInlay);
    onTap(this, "BTN_Remove", [this] { onBtnClick(BTN_TAG::Remove); })->setVisible(isInlay);
}

void ChooseGemLayer::onBtnClick(BTN_TAG tag) {
    if (tag == BTN_TAG::Compose)
        GemController::getInstance()->sendComposeMessage(templateId_);
    else if (move_)
        move_();
    else
        return;
    dispose();
}

void ChooseGemLayer::updateFromData() {
    const _Gem_Item* held = GemModel::getInstance()->getGemItemById(templateId_);
    // A kind that the model no longer holds leaves the layout's widgets unfilled.
    if (!held) return;
    const GemStone& stone = *held->stone;
    find<ImageView>("IMG_Gem")->loadTexture(ResourceUtils::getGemIconImgPath(templateId_));
    styleText(this, "Label_GemName", kInkStyle, stone.itemName);
    styleText(this, "Label_GemEffect", kSmallInkStyle, stone.itemInfo);
    styleText(this, "Label_EffectNumber", kSmallInkStyle, stone.getEffectValueDes());
    showChange(stone);
    // Level 8 still shows its "(held/needed)"; at level 9 the button is disabled and that label is
    // not written.
    if (stone.level < kTopGemLevel)
        showComposeState(this, held->amount, stone.getComNeedNum());
    else
        setUsable(find<Widget>("BTN_Synthesis"), false);
}

void ChooseGemLayer::showChange(const GemStone& stone) {
    const float inSlot = GemModel::getInstance()->getGemEffectValue(stone.gemType);
    // Both sides are rounded before subtracting: 0.25 against 0.125 gives 2500 - 1250 = 1250, a
    // gain of 0.125.
    const int change = inBasisPoints(stone.effectValue) - inBasisPoints(inSlot);
    const std::string percent = StringFormat::floatToPerStr(static_cast<float>(change) / kBasisPoints);
    // Only the plus is added here; a negative number brings its own minus. No change reads as a
    // plus and keeps the ink colour.
    Text* label = styleText(this, "Label_NumberChange", kSmallInkStyle, (change < 0 ? "(" : "(+") + percent + ")");
    if (change != 0) colorText(label, change > 0 ? kGainColor : colors::kRed);
}

void ChooseGemLayer::onEnter() {
    ModalLayer::onEnter();
    GuideManager::getInstance()->startGuide(GuideScreen::GemTip);
}

void ChooseGemLayer::onExit() {
    // Unless the gem screen is leaving too.
    if (getParent()->isVisibleInTree() && getParent()->isRunning())
        GuideManager::getInstance()->startGuide(GuideScreen::Gems);
    ModalLayer::onExit();
}

} // namespace orvane
