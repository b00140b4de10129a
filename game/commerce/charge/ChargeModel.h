#pragma once

#include "game/commerce/charge/ChargeParams.h"
#include "game/framework/Model.h"

#include <vector>

namespace orvane {

enum class CHARGE_OBS_TYPE {
    ListChanged,
    PayDone, // with the PayRewards
    FirstChargeInfo,
    FirstChargeTaken,
    VipInfo,
    VipPackBought, // with the pack's VIP level, an int; with nothing when the pack is unknown
};

// Amounts as text, by template id.
using PayRewards = std::map<int, std::string>;

// What the player can buy for money or by VIP level, the first-charge reward, and the bonuses bought so far.
class ChargeModel : public Model<ChargeModel> {
public:
    void paraseGetListData(JsonView data);
    void initChargeData(JsonView data);
    void initCPowerData(JsonView data);
    void paraseVipInitData(JsonView data);
    void paraseBuyVipPackData(JsonView data);
    void paraseFCInitData(JsonView data);
    void paraseFCReceiveData(JsonView data);

    // Hands an order to the channel SDK; the server's push completes the purchase.
    void payFunc(int productId, std::string orderNo, std::string extension);
    void parasePayDoneData(JsonView data);

    const ParamList& getChargeParamList() const { return chargeList_; }
    const ParamList& getPowerParamList() const { return powerList_; }
    const std::map<int, tagVip_Node_Param>& getVipPacks() const { return vipPacks_; }
    tagCharge_Node_Param* getChargeParamById(int id);
    tagPower_Node_Param* getPowerParamById(int id);
    tagVip_Node_Param* getVipParamByLv(int level);
    // Marks as bought the pack that getPowerParamById() found last.
    void changePowerFunc();

    bool isChargeLoaded() const { return chargeLoaded_; }
    bool isPowerLoaded() const { return powerLoaded_; }
    bool isVipLoaded() const { return vipLoaded_; }

    FirstChargeState getFirstChargeState() const { return firstChargeState_; }
    // Template ids and amounts.
    const std::vector<std::pair<int, int>>& getFCRewards() const { return fcRewards_; }

    // Extra automatic taps per second.
    int getAutoTime() const { return autoTime_; }
    void setAutoTime(int tapsPerSecond) { autoTime_ = tapsPerSecond; }
    float getGoldDrop() const { return goldDrop_; }
    void setGoldDrop(float bonus) { goldDrop_ = bonus; }

private:
    int autoTime_ = 0;
    float goldDrop_ = 0;
    ParamList chargeList_;                      // of tagCharge_Node_Param
    ParamList powerList_;                       // of tagPower_Node_Param
    std::map<int, tagVip_Node_Param> vipPacks_; // by VIP level
    FirstChargeState firstChargeState_ = FirstChargeState::NotCharged;
    std::vector<std::pair<int, int>> fcRewards_;
    bool chargeLoaded_ = false;
    bool vipLoaded_ = false;
    bool powerLoaded_ = false;
    engine::RefPtr<tagPower_Node_Param> lastPowerParam_;
};

} // namespace orvane
