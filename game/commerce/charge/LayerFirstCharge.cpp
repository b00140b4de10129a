/*
 * Presents the first-charge reward and switches its buttons by the state kept in ChargeModel. Taps
 * either open the recharge screen or ask the server for the reward; neither changes the display
 * directly. The display is redrawn from the model on entering and after a payment, new
 * first-charge information or a taken reward.
 */
#include "game/commerce/charge/LayerFirstCharge.h"

#include "game/commerce/charge/ChargeController.h"
#include "game/commerce/charge/ChargeModel.h"
#include "game/commerce/charge/LayerCharge.h"
#include "game/framework/Screen.h"
#include "game/player/items/UIToolItem.h"

namespace orvane {
namespace {

constexpr std::size_t kItemPanels = 4;
constexpr float kIconScale = 0.75f;
constexpr TextStyle kSlogan{.font = font::Title, .outline = Outline{{249, 108, 23}, 5}};

} // namespace

bool LayerFirstCharge::init() {
    initUI();
    observe<ChargeModel>();
    return TransLayer::init();
}

void LayerFirstCharge::initUI() {
    addLayout(this, "UI_FirstRecharge/UI_FirstRecharge");
    styleText(this, "Lab_Tips1", kSlogan);
    styleText(this, "Lab_Tips2", kSlogan);
    onTap(this, "Btn_Close", [this] { btnClick(FC_BTN_TAG::Close); });
    onTap(this, "Btn_Recharge", [this] { btnClick(FC_BTN_TAG::Recharge); });
    onTap(this, "Btn_Get", [this] { btnClick(FC_BTN_TAG::TakeReward); });
}

void LayerFirstCharge::btnClick(FC_BTN_TAG tag) {
    switch (tag) {
    case FC_BTN_TAG::Close: return removeNextFrame(this);
    // The recharge screen becomes a sibling, so this layer stays below it and still hears PayDone.
    // Opened as Elsewhere, its back button just closes it.
    case FC_BTN_TAG::Recharge: return getParent()->addChild(LayerCharge::create(CHARGE_LAYER_OPEN_TYPE::Elsewhere));
    case FC_BTN_TAG::TakeReward: return ChargeController::getInstance()->sendReceiveFCMsg();
    }
}

void LayerFirstCharge::onEnter() {
    TransLayer::onEnter();
    updateFromData();
}

void LayerFirstCharge::updateSelf(const ObserverEvent& event) {
    using enum CHARGE_OBS_TYPE;
    const auto type = event.typeAs<CHARGE_OBS_TYPE>();
    if (type == PayDone || type == FirstChargeInfo || type == FirstChargeTaken) updateFromData();
    if (type == FirstChargeTaken) showTakenReward();
}

void LayerFirstCharge::updateFromData() {
    const ChargeModel* model = ChargeModel::getInstance();
    const FirstChargeState state = model->getFirstChargeState();
    setShown(this, "Btn_Recharge", state == FirstChargeState::NotCharged);
    setShown(this, "Btn_Get", state != FirstChargeState::NotCharged);
    // RewardTaken keeps the button visible but unusable; only RewardReady lets it be tapped.
    setUsable(find<Button>("Btn_Get"), state == FirstChargeState::RewardReady);

    // The layout's panels count from 1, hence index + 1. With six rewards only the first four get
    // an icon; with two, panels 3 and 4 are left alone.
    for (std::size_t index = 0; index < std::min(kItemPanels, model->getFCRewards().size()); ++index) {
        const auto [templateId, amount] = model->getFCRewards()[index];
        UIToolItem* icon = createAmountIcon(templateId, amount, kIconScale);
        if (!icon) continue;
        Node* panel = find("Pnl_Item" + std::to_string(index + 1));
        // This method runs again on several events, so the former icon must go before the new one
        // is added.
        panel->removeAllChildren();
        addCentered(panel, icon);
    }
}

void LayerFirstCharge::showTakenReward() {
    const auto& rewards = ChargeModel::getInstance()->getFCRewards();
    if (rewards.empty()) return toast("奖励数据异常");
    // An item that is listed twice keeps its first amount.
    showRewards(this, tagElementInfo::of(std::map<int, int>(rewards.begin(), rewards.end())));
}

} // namespace orvane
