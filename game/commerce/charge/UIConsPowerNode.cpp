/*
 * Draws one power pack with its texts, reward icons and price, and orders it from the button.
 * Buying changes nothing here directly: the row shows the pack as active when updateParam() is
 * next given data with bought set.
 */
#include "game/commerce/charge/UIConsPowerNode.h"

#include "game/commerce/CommerceWidgets.h"
#include "game/commerce/charge/ChargeController.h"
#include "game/commerce/charge/ChargeModel.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/CustomButton.h"

namespace orvane {
namespace {

constexpr float kIconScale = 0.75f;
constexpr float kIconGap = 10;
constexpr TextStyle kPrice{.font = font::Body, .color = colors::kBlack, .outline = kWhiteOutline};

} // namespace

bool UIConsPowerNode::init() {
    initUI();
    return true;
}

void UIConsPowerNode::initUI() {
    addLayout(this, "UI_Power/UI_List");
    for (const char* name : {"Lab_Name", "Lab_Value", "Lab_Tips"})
        styleText(this, name, kBodyFont);
    price_ = styleText(this, "Lab_Price", kPrice);
    buyButton_ = CustomButton::create(find<Button>("Btn_Activation"));
    onTap(buyButton_, [this] { btnClick(); });
}

void UIConsPowerNode::btnClick() const {
    // The lookup does more than check that the pack exists: it also makes this the pack that
    // ChargeModel::changePowerFunc() will mark as bought. Keep it before the order.
    if (ChargeModel::getInstance()->getPowerParamById(getTag()))
        ChargeController::getInstance()->sendOrderMsg(getTag());
}

void UIConsPowerNode::updateParam(INodeParam* param) {
    const auto* pack = dynamic_cast<tagPower_Node_Param*>(param);
    if (!pack) return;
    setText(this, "Lab_Name", pack->orvaneName);
    setText(this, "Lab_Tips", pack->tips);
    setText(this, "Lab_Value", pack->value);
    price_->setString(std::to_string(pack->price) + "￥");
    fillIconRow(find("Pnl_Reward"), pack->rewards, kIconScale, kIconGap);
    changeBuyState(pack->bought);
}

void UIConsPowerNode::changeBuyState(bool bought) {
    // A bought pack hides its price and keeps a disabled button with the caption changed.
    price_->setVisible(!bought);
    setUsable(buyButton_, !bought);
    setText(buyButton_, "Caption", bought ? "已激活" : "激活");
}

} // namespace orvane
