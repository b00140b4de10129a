/*
 * Sends the shop's requests and passes their replies to the models. Gem purchases and card draws
 * share one message and one flag, busy_: sendPurchase sets it, and the reply or a given-up
 * reconnect clears it. Gold offers and gold purchases go out without that flag.
 */
#include "game/commerce/shop/ShopController.h"

#include "game/commerce/cards/CardModel.h"
#include "game/commerce/shop/ShopModel.h"
#include "game/equipment/gems/GemModel.h"
#include "game/framework/net/BigNumberJson.h"
#include "game/framework/ui/CustomPop.h"
#include "game/player/MainModel.h"

namespace orvane {

bool ShopController::sendBuyGemMessage(int goodsId, Batch idx) {
    return sendPurchase({{"goodsId", goodsId}, {"idx", idx}}, "上一次购买未完成");
}

bool ShopController::sendChouCardMessage(int goodsId, Batch idx, bool free) {
    return sendPurchase({{"goodsId", goodsId}, {"idx", idx}, {"freeflag", free ? 1 : 0}}, "上一次抽卡未完成");
}

bool ShopController::sendPurchase(const JsonObject& body, const char* busyText) {
    // The exchange sets the flag and returns its old value in one step: false lets this request
    // through, true refuses it and leaves the earlier one in flight.
    if (std::exchange(busy_, true)) {
        CustomPop::show(busyText);
        return false;
    }
    send(msg::ShopBuy, body);
    return true;
}

void ShopController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::ShopBuy: return processPurchase(json);
    case msg::GoldOffer: return processGoldPrice(json);
    case msg::GoldBuy: return processBuyGold(json);
    }
}

void ShopController::onNetworkStateChanged(enLocalState state, const char* text) {
    // Other state changes keep the flag, since the reply may still arrive. After giving up, a flag
    // left set would go on refusing purchases.
    if (state == enLocalState::ReconnectGivenUp) busy_ = false;
    ICommListener::onNetworkStateChanged(state, text);
}

// The reply does not say whether it brings gems or cards; each store takes the items of its own kind. The pack's totals
// come last, so that they stand over what the stores have added up.
void ShopController::processPurchase(const char* json) {
    // Cleared before the reply is checked, so that a refused purchase also frees the way for the
    // next.
    busy_ = false;
    const Reply reply = accept(json);
    if (!reply) return;
    processBuyGemData(reply.data());
    processChouKaData(reply.data());
}

void ShopController::processBuyGemData(JsonView data) {
    GemModel::getInstance()->parseBuyGemData(data);
    MainModel::getInstance()->updateData(data["changeInfo"], false);
}

void ShopController::processChouKaData(JsonView data) {
    CardModel::getInstance()->parseChouKaForServ(data);
    MainModel::getInstance()->updateData(data["changeInfo"], true);
}

void ShopController::processGoldPrice(const char* json) {
    if (const Reply reply{json})
        ShopModel::getInstance()->updateOfflineGold(reply.data()["diamond"].asInt(),
                                                    readBigNumber(reply.data()["gold"]));
}

void ShopController::processBuyGold(const char* json) {
    const Reply reply(json);
    if (!reply) return;
    // Observers hear the result before updateData runs, and a result of 0 reaches them as a
    // failure.
    ShopModel::getInstance()->onBuyGoldResult(reply.result() != 0);
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], false);
}

} // namespace orvane
