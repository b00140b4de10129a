#pragma once

#include "game/framework/Controller.h"
#include "game/framework/data/CardFormulas.h"

namespace orvane {

// Sends the shop's purchases and draws. It ends at logout, and with it a purchase that was never answered.
class ShopController : public Controller<ShopController, Lifetime::Player> {
public:
    // One of these two at a time: while another is in flight they say so and return false.
    bool sendBuyGemMessage(int goodsId, Batch idx);
    bool sendChouCardMessage(int goodsId, Batch idx, bool free);

    void handleGoldPrice() { send(msg::GoldOffer); }
    void handleBuyGold() { send(msg::GoldBuy); }

    void onRecvMessage(int id, const char* json) override;
    void onNetworkStateChanged(enLocalState state, const char* text) override;

private:
    bool sendPurchase(const JsonObject& body, const char* busyText);
    void processPurchase(const char* json);
    static void processBuyGemData(JsonView data);
    static void processChouKaData(JsonView data);
    void processGoldPrice(const char* json);
    void processBuyGold(const char* json);

    bool busy_ = false;
};

} // namespace orvane
