/*
 * Shows the recharge products as a stack of cells and keeps them in step with ChargeModel. On
 * entering, a list that the model already holds is drawn at once; otherwise it is requested and
 * drawn when ListChanged arrives. The cells are built from the first list that has products, and
 * later lists only refresh them, each cell looking up its product again by its tag.
 */
#include "game/commerce/charge/LayerCharge.h"

#include "game/commerce/charge/ChargeController.h"
#include "game/commerce/charge/ChargeModel.h"
#include "game/commerce/charge/LayerVip.h"
#include "game/commerce/charge/UIChargeNode.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/ToolbarScreen.h"

namespace orvane {
namespace {

void askForList() {
    ChargeController::getInstance()->sendGetListMsg(CHARGE_GOODS_TYPE::Recharge);
}

} // namespace

bool LayerCharge::init() {
    initUI();
    observe<ChargeModel>();
    return TransLayer::init();
}

void LayerCharge::initUI() {
    addLayout(this, "UI_Store/UI_Recharge");
    initTitleUI(find("IMG_TitleBase"));
    list_ = find<ScrollView>("ScrollView_shop");
}

void LayerCharge::onEnter() {
    LayerTitle::onEnter();
    ChargeModel::getInstance()->isChargeLoaded() ? updateList() : askForList();
}

void LayerCharge::updateSelf(const ObserverEvent& event) {
    if (event.typeAs<CHARGE_OBS_TYPE>() == CHARGE_OBS_TYPE::ListChanged) return updateList();
    if (event.typeAs<CHARGE_OBS_TYPE>() != CHARGE_OBS_TYPE::PayDone) return;
    updateTitle();
    showRewards(this, {.items = *event.dataAs<PayRewards>()});
    askForList();
}

void LayerCharge::btnJumClick() {
    handOver(this, LayerVip::create(getOpenType()));
}

void LayerCharge::updateList() {
    ChargeModel* model = ChargeModel::getInstance();
    for (UIChargeNode* cell : cells_)
        cell->updateParam(model->getChargeParamById(cell->getTag()));
    // An empty first list leaves cells_ empty, so the next one can still build the cells; once
    // they exist, nothing is stacked twice.
    if (!cells_.empty()) return;

    for (INodeParam* product : model->getChargeParamList())
        cells_.emplace_back(UIChargeNode::create())->updateParam(product);
    stackCells(list_, {cells_.begin(), cells_.end()});
}

} // namespace orvane
