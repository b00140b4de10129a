#pragma once

#include "game/commerce/charge/ChargeParams.h"
#include "game/framework/Controller.h"

#include <optional>

namespace orvane {

// Sends the recharge, first-charge and VIP requests, and leads a purchase from its order to the server's push.
// It ends at logout, and with it an order that was never answered.
class ChargeController : public Controller<ChargeController, Lifetime::Player> {
public:
    void sendGetListMsg(CHARGE_GOODS_TYPE type);
    void sendGetFCInfoMsg();
    void sendReceiveFCMsg();
    void sendGetVipInfoMsg();
    void sendBuyVipPackMsg(int productId);
    // One order at a time: while another is in flight this says so and returns false.
    bool sendOrderMsg(int productId, int activityNum = 0);

    void onRecvMessage(int id, const char* json) override;
    void onNetworkStateChanged(enLocalState state, const char* text) override;

private:
    void processGetListData(const char* json);
    void processGetFCInfoData(const char* json);
    void processReceiveFCData(const char* json);
    void processGetVipData(const char* json);
    void processBuyVipPackData(const char* json);
    void processGenOrderData(const char* json);
    void processPayDoneData(const char* json);

    std::optional<int> pendingProductId_;
};

} // namespace orvane
