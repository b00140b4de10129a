/*
 * Lets the player pick a number of exchanges, shows the price and sends the order. The step
 * buttons and the typed number both end in setAmount(), which corrects the value and redraws the
 * box and the price together. The layer works on its own copy of the good, taken when it is
 * created, so the limit and price stay the same while it is open.
 */
#include "game/events/arena/LayerExchange.h"

#include "game/equipment/EquipModel.h"
#include "game/events/arena/AreaController.h"
#include "game/events/arena/ArenaWidgets.h"
#include "game/framework/Screen.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/ui/EditBoxEx.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

constexpr int kDimOpacity = 128;

struct Stepper {
    const char* button;
    int step;
};
constexpr Stepper kSteppers[] = {
    {"Button_jia1", 1}, {"Button_jia10", 10}, {"Button_jian1", -1}, {"Button_jian10", -10}};

// Shining stones are counted in MainModel; the amount of any other item is looked up as a fragment
// in EquipModel.
std::int64_t ownedAmount(int templateId) {
    return templateId == item::kShiningStone ? MainModel::getInstance()->getShiningStone()
                                             : EquipModel::getInstance()->getEquipFragNum(templateId);
}

} // namespace

bool LayerExchange::init() {
    if (!ModalLayer::init()) return false;
    setClickEmptyDispose(true);
    setColor(colors::kBlack);
    setOpacity(kDimOpacity);
    initUI();
    return true;
}

void LayerExchange::initUI() {
    addLayout(this, "UI_rank/UI_rank_shopCh");
    for (const Stepper& stepper : kSteppers)
        onTap(this, stepper.button, [this, step = stepper.step] { changeAmount(step); });
    onTap(this, "Button_quxiao", [this] { dispose(); });
    onTap(this, "Button_guanbi", [this] { dispose(); });
    onTap(this, "Button_queding", [this] { confirm(); });

    // The box takes the place of the layout's text field, and must exist before onEnter(), since
    // setAmount() writes to it.
    amountBox_ = EditBoxEx::replace(find<TextField>("TextField_shuliang"));
    amountBox_->setNumeric(true);
    amountBox_->setDelegate(this);
}

void LayerExchange::onEnter() {
    ModalLayer::onEnter();
    setAmount(amount_);
    arena::showItem(find("Panel_daoju"), good_.item, good_.numble);
    setText(this, "Label_duihuantishi", arena::exchangesLeftText(good_.cangetnum));
    setText(this, "Label_yongyou", std::to_string(ownedAmount(good_.item)));
}

void LayerExchange::editBoxEditingDidEnd(EditBox* box) {
    setAmount(StringFormat::toInt(box->getText()));
}

void LayerExchange::changeAmount(int step) {
    // The message appears only when the amount is already at its limit. A step that overshoots is
    // cut short instead: with 12 left, +10 from 5 gives 12, and -10 from 5 gives 1.
    if (step > 0 && amount_ >= good_.cangetnum) return toast("购买个数已最大");
    if (step < 0 && amount_ <= 1) return toast("购买个数已最小");
    setAmount(amount_ + step);
}

void LayerExchange::setAmount(int amount) {
    // The lower bound is applied last and wins when the two conflict: with 20 left, 50 becomes 20
    // and 0 becomes 1, and with none left the result is still 1. std::clamp would be undefined in
    // that last case.
    amount_ = std::max(std::min(amount, good_.cangetnum), 1);
    amountBox_->setText(std::to_string(amount_));
    setText(this, "Label_huobi", std::to_string(totalPrice()));
}

void LayerExchange::confirm() {
    // A score exactly equal to the price is enough. When it falls short the layer stays open, so
    // the amount can be lowered.
    if (MainModel::getInstance()->getPvpStore() < totalPrice()) return toast("积分不足");
    AreaController::getInstance()->sendExchangeMsg(good_.id, amount_);
    dispose();
}

} // namespace orvane
