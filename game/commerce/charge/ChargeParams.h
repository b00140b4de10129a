#pragma once

#include "game/framework/ui/INodeParam.h"

#include <map>
#include <string>

namespace orvane {

enum class CHARGE_GOODS_TYPE { Recharge = 1, Power = 2 };

enum class ChargeMark { MonthlyCard = 1, OnceOnly = 2, FirstPurchaseBonus = 3 };

enum class FirstChargeState { NotCharged, RewardReady, RewardTaken };

// A diamond pack or monthly card.
struct tagCharge_Node_Param : INodeParam {
    int resId = -1;
    ChargeMark mark{};
    int money = 0;
    std::string name;
    int dayLeft = 0;
    bool bought = false;
    int payDiamond = 0;
    int bonusDiamond = 0;
    int dayDiamond = 0;
    std::string markDes; // the caption of the bonus
    std::string des;     // the caption of the daily diamonds
};

// A power pack: a lasting bonus bought for money.
struct tagPower_Node_Param : INodeParam {
    std::string orvaneName;
    std::string tips;
    std::string value;
    float damage = 0;
    int autoTime = 0;
    float goldAdd = 0;
    std::map<int, int> rewards; // amounts by template id
    int price = 999;
    bool bought = false;
};

// The pack that one VIP level may buy for diamonds.
struct tagVip_Node_Param {
    int productId = -1;
    int vipLevel = 0;
    int cost = 0;             // the regular price, only shown
    int price = 0;            // what is charged
    std::map<int, int> gifts; // amounts by template id
    std::string info;         // the level's privileges, in SimpleRichText's markup
    bool bought = false;
};

} // namespace orvane
