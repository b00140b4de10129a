#pragma once

#include "game/framework/utils/ValueUnit.h"

#include <map>
#include <string>
#include <vector>

namespace orvane {

constexpr int kFirstActivityId = 10000;
constexpr int kLastActivityId = 10010;
constexpr int kGrowthFundId = 10005;
// The `actType` of a condition whose target is a big number.
constexpr int kBigNumberCondition = 2;

// The kind of panel that shows an activity.
enum class ACTIVITY_STENCIL_TYPE { Permanent = 1, LimitedTime, GiftPack, Discount, GrowthFund };

enum class ACTIVITY_BUTTON_EVENT { Claim = 1, Go, BuyGift, BuyDiscount, BuyFund };

// In the order in which a panel lists its entries.
enum class ActivityRewardState { Reached = 1, NotReached, Claimed };

struct ACTIVITY_REWARD_PROPS {
    int item_temp = 0;
    int item_amount = 0;
};

// One entry of an activity: a goal, a gift pack or a discounted good.
struct ACTIVITY_REWARD_DATA_INFO {
    int activity_Num = 0; // begins with the five digits of the activity's id
    int actId = 0;
    int actType = 0;
    int amount1 = 0;     // a goal's mantissa, a gift pack's product id, a discount's purchase limit
    std::string amount2; // a goal's unit, a gift pack's price
    int salePrice = 0;
    int costPrice = 0; // the list price, only shown
    std::string actInfo;
    std::vector<ACTIVITY_REWARD_PROPS> rewardProps;
    ActivityRewardState rewardState = ActivityRewardState::NotReached;
};

struct ACTIVITY_DATA_INFO {
    int activityId = 0;
    int actType = 0;
    ACTIVITY_STENCIL_TYPE stencilType{};
    std::string actName;
    std::string actTips;
    std::string actTips1;
    std::string titleName;
    int sort = 0;
    int timeType = 0;
    int serverTime = 0;
    int limitType = 0;
    double starttime = 0; // server time
    double endtime = 0;
    int iconRes = 0;
    int pictureRes = 0;
    int disapper = 0;
};

// The player's progress in one activity.
struct ACTIVITY_SELF_DATA_INFO {
    int actId = 0;
    int actType = 0;
    ValueUnit condition1; // compared with each entry's target
    int condition2 = 0;
    std::vector<int> finishList;    // entries reached and not yet claimed
    std::vector<int> endList;       // entries claimed
    std::map<int, int> buyTimesMap; // purchases by entry; the growth fund counts under its activity id
};

// The entry claimed or bought last.
struct ACTIVITY_REWARD_TEMP {
    int activity_Num = 0;
    int activity_Id = 0;
};

} // namespace orvane
