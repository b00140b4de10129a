#pragma once

#include "game/events/activity/ActivityRecords.h"
#include "game/framework/Model.h"

namespace orvane {

enum class ACTIVITY_EVENT_TYPE {
    ListLoaded = 701,
    Started,
    Ended,
    RewardClaimed,
    DiscountBought,
    FundBought,
    ProgressLoaded,
};

enum class FundState { Unknown, OnOffer, Bought };

// The timed activities with their entries and the player's progress. It starts and ends them by the server's clock.
class ActivityModel : public Model<ActivityModel> {
public:
    using Activities = std::vector<ACTIVITY_DATA_INFO>;

    ~ActivityModel();

    // Asks the server for the list and the progress.
    void initData();

    void parseGetActDataList(JsonView data);
    void parseGetSelfActDataList(JsonView data);
    void parseSetSelfGetFunc(JsonView data);
    void parseSetOffSaleFunc(JsonView data);
    void parseSetSelfBuyPlanFunc(JsonView data);

    // Everything offered, what has yet to start, and what runs now in display order.
    const Activities& getActDataInfoListSer() const { return actDataInfoListSer_; }
    const Activities& getActDataInfoListAdd() const { return actDataInfoListAdd_; }
    const Activities& getActDataInfoListCur() const { return actDataInfoListCur_; }
    // An activity's entries: the claimable ones first, the claimed ones last.
    std::vector<ACTIVITY_REWARD_DATA_INFO> getRewardPropList(int activityId) const;
    // An empty progress when the server has sent none.
    const ACTIVITY_SELF_DATA_INFO& getSelfDataInfo(int activityId) const;
    const ACTIVITY_REWARD_TEMP& getLastReward() const { return lastReward_; }
    std::int64_t getCurSerTime() const { return curSerTime_; }
    void setCurSerTime(std::int64_t seconds) { curSerTime_ = seconds; }
    FundState getFundState() const;
    // What it takes to buy the growth fund.
    int getVipLimit() const { return vipLimit_; }
    int getDiamondLimit() const { return diamondLimit_; }

    // Removes an activity whose time ran out.
    void updateActInfoFunc(int activityId);

    bool isActExit() const { return !selfDataInfoList_.empty(); }
    // True while a reward waits, in any activity or in that one.
    bool hasActived() const;
    bool isHaveRewardCanGet(int activityId) const;
    static bool isFindObjInVec(const std::vector<int>& numbers, int number);

private:
    using Entries = std::map<int, ACTIVITY_REWARD_DATA_INFO>; // by entry number

    void setActDataInfoListFunc(const Activities& activities);
    void update();
    void updataActDataInfoListCur();
    ACTIVITY_SELF_DATA_INFO readProgress(JsonView progress) const;
    bool takePurchases(ACTIVITY_SELF_DATA_INFO& progress, JsonView buyTimes) const;

    Activities actDataInfoListSer_;
    Activities actDataInfoListAdd_;
    Activities actDataInfoListCur_;
    std::vector<ACTIVITY_SELF_DATA_INFO> selfDataInfoList_;
    std::map<int, Entries> rewardDataMap_; // by activity id
    std::int64_t curSerTime_ = 0;
    double latestTime_ = 0; // after this nothing starts or ends
    int vipLimit_ = 0;
    int diamondLimit_ = 0;
    ACTIVITY_REWARD_TEMP lastReward_;
};

} // namespace orvane
