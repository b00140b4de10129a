/*
 * Sends the shop's requests and hands each reply to ChargeModel, which stores it and tells its
 * observers. A purchase takes three steps: sendOrderMsg() asks the server for an order, the order
 * reply starts the payment through ChargeModel::payFunc(), and a PaymentDone message later brings
 * the result. pendingProductId_ covers only the first step and blocks a second order while it is
 * set. Where a reply also changes the player's data, MainModel is updated before ChargeModel.
 */
#include "game/commerce/charge/ChargeController.h"

#include "game/commerce/charge/ChargeModel.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/Toast.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/RoleController.h"

namespace orvane {

void ChargeController::sendGetListMsg(CHARGE_GOODS_TYPE type) {
    send(msg::ChargeGoods, {{"type", type}});
}

void ChargeController::sendGetFCInfoMsg() {
    send(msg::FirstChargeInfo);
}

void ChargeController::sendReceiveFCMsg() {
    send(msg::FirstChargeClaim);
}

void ChargeController::sendGetVipInfoMsg() {
    send(msg::VipPacks);
}

void ChargeController::sendBuyVipPackMsg(int productId) {
    send(msg::VipPackBuy, {{"productId", productId}});
}

bool ChargeController::sendOrderMsg(int productId, int activityNum) {
    if (pendingProductId_) {
        CustomPop::show("上一次购买未完成");
        return false;
    }
    // Recorded before the request goes out, because processGenOrderData() drops a reply that finds
    // no pending product. The id is also needed later, as payFunc() takes it from here and not
    // from the reply.
    pendingProductId_ = productId;
    send(msg::ChargeOrder, {{"productId", productId}, {"activityNum", activityNum}});
    return true;
}

void ChargeController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::ChargeGoods: return processGetListData(json);
    case msg::ChargeOrder: return processGenOrderData(json);
    case msg::FirstChargeInfo: return processGetFCInfoData(json);
    case msg::FirstChargeClaim: return processReceiveFCData(json);
    case msg::VipPacks: return processGetVipData(json);
    case msg::VipPackBuy: return processBuyVipPackData(json);
    case msg::PaymentDone: return processPayDoneData(json);
    }
}

void ChargeController::onNetworkStateChanged(enLocalState state, const char* text) {
    // Once reconnecting is given up, the order is treated as lost, and the player may order again.
    // Other network states keep it pending.
    if (state == enLocalState::ReconnectGivenUp) pendingProductId_.reset();
    ICommListener::onNetworkStateChanged(state, text);
}

void ChargeController::processGenOrderData(const char* json) {
    const Reply reply(json);
    if (!reply || !pendingProductId_) return;
    // The slot is emptied before the result is checked, so a refused order frees it too. Otherwise
    // one refusal would block further orders. It is also free before the payment itself ends, so a
    // new order can be placed while the SDK is still paying.
    const int productId = *std::exchange(pendingProductId_, std::nullopt);
    if (reply.result() == 0) return toast(reply.message());

    const JsonView order = reply.data()["data"];
    ChargeModel::getInstance()->payFunc(productId, order["orderNo"].asString(), order["extension"].asString());
}

// Does not depend on a pending order, so a payment that completes late is still credited. VIP data
// and item changes go into MainModel first, because parasePayDoneData() notifies observers, who
// may read the player's new state. The damage sync comes last, when the models are up to date.
void ChargeController::processPayDoneData(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    MainModel::getInstance()->updateVipInfo(reply.data());
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], true);
    ChargeModel::getInstance()->parasePayDoneData(reply.data());
    RoleController::getInstance()->sendSynDamageMsg();
}

void ChargeController::processGetListData(const char* json) {
    if (const Reply reply = accept(json)) ChargeModel::getInstance()->paraseGetListData(reply.data());
}

void ChargeController::processGetFCInfoData(const char* json) {
    if (const Reply reply = accept(json)) ChargeModel::getInstance()->paraseFCInitData(reply.data());
}

void ChargeController::processReceiveFCData(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    // The gains are booked before ChargeModel announces the claim, so observers find them already
    // in MainModel.
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], true);
    ChargeModel::getInstance()->paraseFCReceiveData(reply.data());
}

void ChargeController::processGetVipData(const char* json) {
    if (const Reply reply = accept(json)) ChargeModel::getInstance()->paraseVipInitData(reply.data());
}

void ChargeController::processBuyVipPackData(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], true);
    ChargeModel::getInstance()->paraseBuyVipPackData(reply.data());
}

} // namespace orvane
