/*
 * Lists the power packs in a table whose rows come from createNodeInstance() and whose data comes
 * straight from ChargeModel. The first update loads the table, and later ones only refresh the
 * state of its rows. A finished payment shows its rewards and requests the list again, so that the
 * bought state is redrawn by a later ListChanged event.
 */
#include "game/commerce/charge/LayerConsPower.h"

#include "game/commerce/CommerceWidgets.h"
#include "game/commerce/charge/ChargeController.h"
#include "game/commerce/charge/ChargeModel.h"
#include "game/commerce/charge/UIConsPowerNode.h"
#include "game/framework/Screen.h"

namespace orvane {
namespace {

constexpr Size kCellSize{600, 180};
constexpr int kTableZ = 2;
constexpr TextStyle kSlogan{.font = font::Title, .color = {49, 25, 117}, .outline = kWhiteOutline};
constexpr TextStyle kFootnote{.font = font::Body, .outline = Outline{colors::kBlack, 2}};

void askForList() {
    ChargeController::getInstance()->sendGetListMsg(CHARGE_GOODS_TYPE::Power);
}

} // namespace

bool LayerConsPower::init() {
    initUI();
    observe<ChargeModel>();
    return TransLayer::init();
}

void LayerConsPower::initUI() {
    addLayout(this, "UI_Power/UI_Power");
    styleText(this, "Lab_Tips1", kSlogan);
    styleText(this, "Lab_Tips2", kSlogan);
    styleText(this, "Lab_Tips3", kFootnote);
    onTap(this, "Btn_Close", [this] { removeNextFrame(this); });
    initViewUI(kCellSize, find("ScrollView")->getContentSize(), find("Pnl_List"), kTableZ);
}

void LayerConsPower::onEnter() {
    ILayerList::onEnter();
    ChargeModel::getInstance()->isPowerLoaded() ? updateList() : scheduleOnce("LayerConsPower::onEnter", askForList);
}

void LayerConsPower::updateSelf(const ObserverEvent& event) {
    if (event.typeAs<CHARGE_OBS_TYPE>() == CHARGE_OBS_TYPE::ListChanged) return updateList();
    if (event.typeAs<CHARGE_OBS_TYPE>() != CHARGE_OBS_TYPE::PayDone) return;
    showRewards(this, {.items = *event.dataAs<PayRewards>()});
    askForList();
}

// Later lists leave the table where the player has scrolled it.
void LayerConsPower::updateList() {
    // std::exchange() returns the old flag while setting the new one: the first call sees false
    // and reloads, the second sees true and only updates.
    std::exchange(tableLoaded_, true) ? updateNodesState() : reloadTable();
}

IUIListNode* LayerConsPower::createNodeInstance() {
    return UIConsPowerNode::create();
}

const ParamList* LayerConsPower::getParamList() {
    // The address of the model's own list, not of a copy, so the table reads the entries the model
    // currently holds.
    return &ChargeModel::getInstance()->getPowerParamList();
}

} // namespace orvane
