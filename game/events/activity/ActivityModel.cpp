/*
 * Keeps the activities, their entries and the player's progress as the server sends them. A list
 * reply replaces the entries, splits the activities into waiting and current ones and starts a
 * tick of one second. While any are waiting, the tick moves the started ones over and drops the
 * ended ones. Progress is stored apart from the entries, and getRewardPropList joins the two when
 * asked. Purchase counts are picked out by the known entries, so the list must be parsed before
 * the progress. Screens follow through the notices.
 */
#include "game/events/activity/ActivityModel.h"

#include "game/events/activity/ActivityController.h"
#include "game/framework/Engine.h"
#include "game/framework/net/BigNumberJson.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/MainModel.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr const char* kTickerKey = "ActivityModel::update";
constexpr float kTickSeconds = 1;
constexpr int kActivityIdDigits = 5;

// The price list is read by position, cost price first and sale price second. The reward state is
// not set here, because it depends on the progress; getRewardPropList fills it in.
ACTIVITY_REWARD_DATA_INFO readEntry(JsonView json) {
    const JsonView condition = json["activity_condition"];
    ACTIVITY_REWARD_DATA_INFO entry{.activity_Num = json["activity_Num"].asInt(),
                                    .actId = condition["actId"].asInt(),
                                    .actType = condition["actType"].asInt(),
                                    .amount1 = condition["amount1"].asInt(),
                                    .amount2 = condition["amount2"].asString(),
                                    .salePrice = json["price_list"][1].asInt(),
                                    .costPrice = json["price_list"][0].asInt(),
                                    .actInfo = condition["actInfo"].asString()};
    for (JsonView reward : json["reward_list"])
        entry.rewardProps.push_back({reward["item_temp"].asInt(), reward["item_amount"].asInt()});
    return entry;
}

ACTIVITY_DATA_INFO readActivity(JsonView json) {
    const JsonView info = json["activity_info"];
    return {.activityId = json["activity_Id"].asInt(),
            .actType = info["actType"].asInt(),
            .stencilType = info["stencilType"].asEnum<ACTIVITY_STENCIL_TYPE>(),
            .actName = info["actName"].asString(),
            .actTips = info["actTips"].asString(),
            .actTips1 = info["actTips1"].asString(),
            .titleName = info["titleName"].asString(),
            .sort = info["sort"].asInt(),
            .timeType = info["timeType"].asInt(),
            .serverTime = info["serverTime"].asInt(),
            .limitType = info["limitType"].asInt(),
            .starttime = json["starttime"].asDouble(),
            .endtime = json["endtime"].asDouble(),
            .iconRes = info["iconRes"].asInt(),
            .pictureRes = info["pictureRes"].asInt(),
            .disapper = info["disapper"].asInt()};
}

void sortForDisplay(ActivityModel::Activities& activities) {
    // Activities with the same sort value keep the order they had.
    std::ranges::stable_sort(activities, {}, &ACTIVITY_DATA_INFO::sort);
}

} // namespace

ActivityModel::~ActivityModel() {
    // The tick captures `this`, so it must not outlive the model.
    scheduler().unscheduleAll(this);
}

void ActivityModel::initData() {
    // The list is asked for first, since readProgress skips the purchase counts of entries it does
    // not know.
    ActivityController::getInstance()->actDataInfoListReq();
    ActivityController::getInstance()->actSelfDataInfoReq();
}

void ActivityModel::parseGetActDataList(JsonView data) {
    rewardDataMap_.clear();
    // An id enters the map only with its first entry, and the check for known activities below
    // relies on that. If an entry number comes twice, emplace keeps the first.
    for (int id = kFirstActivityId; id <= kLastActivityId; ++id)
        for (JsonView entry : data["vaild_activity_dict"][std::to_string(id)])
            rewardDataMap_[id].emplace(entry["activity_Num"].asInt(), readEntry(entry));

    actDataInfoListSer_.clear();
    for (JsonView json : data["vaild_activity_time"]) {
        ACTIVITY_DATA_INFO activity = readActivity(json);
        // Takes in every activity of the reply, even one dropped on the next line for having no
        // entries. A later list can raise this time but not lower it.
        latestTime_ = std::max({latestTime_, activity.starttime, activity.endtime});
        if (rewardDataMap_.contains(activity.activityId)) actDataInfoListSer_.push_back(std::move(activity));
    }
    setActDataInfoListFunc(actDataInfoListSer_);

    vipLimit_ = data["growthfund"]["vip_limit"].asInt();
    diamondLimit_ = data["growthfund"]["diamond_limit"].asInt();
    // Scheduled with each list, because update takes the tick off once the last known time has
    // passed.
    scheduler().schedule(
        this, kTickerKey, [this] { update(); }, kTickSeconds);
    notify(ACTIVITY_EVENT_TYPE::ListLoaded);
}

void ActivityModel::setActDataInfoListFunc(const Activities& activities) {
    const auto now = static_cast<double>(LocalTimer::getInstance()->getCurServerTime());
    actDataInfoListAdd_.clear();
    actDataInfoListCur_.clear();
    for (const ACTIVITY_DATA_INFO& activity : activities)
        (activity.starttime > now ? actDataInfoListAdd_ : actDataInfoListCur_).push_back(activity);
    sortForDisplay(actDataInfoListCur_);
}

void ActivityModel::update() {
    setCurSerTime(LocalTimer::getInstance()->getCurServerTime());
    if (!actDataInfoListAdd_.empty()) updataActDataInfoListCur();
    // A latest time of 0 means that none is known yet, and the tick goes on.
    if (latestTime_ != 0 && static_cast<double>(curSerTime_) > latestTime_) scheduler().unschedule(this, kTickerKey);
}

void ActivityModel::updataActDataInfoListCur() {
    const auto now = static_cast<double>(curSerTime_);
    const auto hasStarted = [now](const ACTIVITY_DATA_INFO& activity) { return activity.starttime <= now; };
    const auto hasEnded = [now](const ACTIVITY_DATA_INFO& activity) {
        // An end that is not after the start means no end at all: with start 100 and end 0 the
        // activity stays.
        return activity.endtime <= now && activity.starttime < activity.endtime;
    };

    // Copied over before being erased from the waiting list. The check for ended ones comes last,
    // so an activity that both started and ended since the last tick drops out in the same pass.
    std::ranges::copy_if(actDataInfoListAdd_, std::back_inserter(actDataInfoListCur_), hasStarted);
    const bool started = std::erase_if(actDataInfoListAdd_, hasStarted) > 0;
    const bool ended = std::erase_if(actDataInfoListCur_, hasEnded) > 0;
    if (!started && !ended) return;
    sortForDisplay(actDataInfoListCur_);
    // If both happened in one tick only Started is sent; the screen rebuilds its strip for either.
    notify(started ? ACTIVITY_EVENT_TYPE::Started : ACTIVITY_EVENT_TYPE::Ended);
}

void ActivityModel::parseGetSelfActDataList(JsonView data) {
    selfDataInfoList_.clear();
    for (JsonView progress : data["ret_info"])
        selfDataInfoList_.push_back(readProgress(progress));
    notify(ACTIVITY_EVENT_TYPE::ProgressLoaded);
}

ACTIVITY_SELF_DATA_INFO ActivityModel::readProgress(JsonView json) const {
    ACTIVITY_SELF_DATA_INFO progress{.actId = json["actId"].asInt(),
                                     .actType = json["actType"].asInt(),
                                     .condition2 = json["condition2"].asInt(),
                                     .finishList = json["finishList"].asInts(),
                                     .endList = json["endList"].asInts()};
    // Conditions of the big-number type go through readBigNumber; the others are plain numbers
    // with an empty unit.
    progress.condition1 = progress.actType == kBigNumberCondition ? readBigNumber(json["condition1"])
                                                                  : ValueUnit(json["condition1"].asDouble(), "", false);

    // The growth fund's count is filed under the activity id, not under an entry number. When the
    // count is absent the map stays empty, which getFundState takes as not bought.
    const JsonView fundPurchases = json["buyTimesMap"][std::to_string(kGrowthFundId)];
    if (progress.actId != kGrowthFundId)
        takePurchases(progress, json["buyTimesMap"]);
    else if (rewardDataMap_.contains(kGrowthFundId) && !fundPurchases.isNull())
        progress.buyTimesMap[kGrowthFundId] = fundPurchases.asInt();
    return progress;
}

// Stores the counts of the activity's own entries; true when any of them changed.
bool ActivityModel::takePurchases(ACTIVITY_SELF_DATA_INFO& progress, JsonView buyTimes) const {
    const auto entries = rewardDataMap_.find(progress.actId);
    if (entries == rewardDataMap_.end()) return false;

    // std::exchange stores the new count and returns the old one, which starts at 0 for a new
    // number. Going from 0 to 1 is a change, while a first count of 0 is not. Numbers missing from
    // the reply keep their old count.
    bool changed = false;
    for (const auto& [number, entry] : entries->second)
        if (const JsonView count = buyTimes[std::to_string(number)]; !count.isNull())
            changed |= std::exchange(progress.buyTimesMap[number], count.asInt()) != count.asInt();
    return changed;
}

void ActivityModel::parseSetSelfGetFunc(JsonView data) {
    // Set before the notice, because the screen reads it for the reward pop-up.
    lastReward_ = {data["activity_Num"].asInt(), data["activity_Id"].asInt()};
    for (ACTIVITY_SELF_DATA_INFO& progress : selfDataInfoList_) {
        if (progress.actId != lastReward_.activity_Id) continue;
        // Moves the entry from reached to claimed without waiting for new progress. The erase is
        // needed as well as the push, since getRewardPropList looks in finishList first.
        progress.endList.push_back(lastReward_.activity_Num);
        std::erase(progress.finishList, lastReward_.activity_Num);
    }
    MainModel::getInstance()->updateData(data["changeInfo"], true);
    notify(ACTIVITY_EVENT_TYPE::RewardClaimed);
}

void ActivityModel::parseSetOffSaleFunc(JsonView data) {
    const int number = data["activity_Num"].asInt();
    // The activity id is the first five digits of the entry number: 1000203 would give 10002.
    lastReward_ = {number, StringFormat::toInt(std::to_string(number).substr(0, kActivityIdDigits))};
    MainModel::getInstance()->updateData(data["changeInfo"], true);

    const auto progress =
        std::ranges::find(selfDataInfoList_, lastReward_.activity_Id, &ACTIVITY_SELF_DATA_INFO::actId);
    // Without a progress record, or with the counts unchanged, no notice goes out and no pop-up
    // appears.
    if (progress != selfDataInfoList_.end() && takePurchases(*progress, data["buyTimesMap"]))
        notify(ACTIVITY_EVENT_TYPE::DiscountBought);
}

void ActivityModel::parseSetSelfBuyPlanFunc(JsonView data) {
    MainModel::getInstance()->updateData(data["changeInfo"], false);
    // The reply itself does not mark the fund as bought. That comes with the purchase count in the
    // progress requested here.
    ActivityController::getInstance()->actSelfDataInfoReq();
    notify(ACTIVITY_EVENT_TYPE::FundBought);
}

std::vector<ACTIVITY_REWARD_DATA_INFO> ActivityModel::getRewardPropList(int activityId) const {
    std::vector<ACTIVITY_REWARD_DATA_INFO> list;
    const auto entries = rewardDataMap_.find(activityId);
    if (entries == rewardDataMap_.end()) return list;

    const ACTIVITY_SELF_DATA_INFO& progress = getSelfDataInfo(activityId);
    // The pair is taken by value, so setting the state and moving the entry out leave
    // rewardDataMap_ as it was.
    for (auto [number, entry] : entries->second) {
        if (isFindObjInVec(progress.finishList, number))
            entry.rewardState = ActivityRewardState::Reached;
        else if (isFindObjInVec(progress.endList, number))
            entry.rewardState = ActivityRewardState::Claimed;
        list.push_back(std::move(entry));
    }
    // The map runs by entry number and the sort is stable, so entries in the same state stay in
    // number order.
    std::ranges::stable_sort(list, {}, &ACTIVITY_REWARD_DATA_INFO::rewardState);
    return list;
}

const ACTIVITY_SELF_DATA_INFO& ActivityModel::getSelfDataInfo(int activityId) const {
    static const ACTIVITY_SELF_DATA_INFO kNone;
    // Searched from the back, so of two records for one activity the later one wins. The reference
    // holds only until selfDataInfoList_ changes; kNone is static so that it can be returned by
    // reference too.
    const auto last = std::ranges::find(selfDataInfoList_.rbegin(), selfDataInfoList_.rend(), activityId,
                                        &ACTIVITY_SELF_DATA_INFO::actId);
    return last == selfDataInfoList_.rend() ? kNone : *last;
}

FundState ActivityModel::getFundState() const {
    const ACTIVITY_SELF_DATA_INFO& progress = getSelfDataInfo(kGrowthFundId);
    // Without a record the empty progress comes back, whose id does not match. Missing data is
    // thus told apart from a fund not yet bought.
    if (progress.actId != kGrowthFundId) return FundState::Unknown;
    return progress.buyTimesMap.empty() ? FundState::OnOffer : FundState::Bought;
}

void ActivityModel::updateActInfoFunc(int activityId) {
    // Clears the activity from the current list, the progress and the entries, while
    // actDataInfoListSer_ keeps it. Ended is sent even if nothing was found.
    std::erase_if(actDataInfoListCur_, [&](const auto& activity) { return activity.activityId == activityId; });
    std::erase_if(selfDataInfoList_, [&](const auto& progress) { return progress.actId == activityId; });
    rewardDataMap_.erase(activityId);
    notify(ACTIVITY_EVENT_TYPE::Ended);
}

bool ActivityModel::hasActived() const {
    return std::ranges::any_of(selfDataInfoList_, [](const auto& progress) { return !progress.finishList.empty(); });
}

bool ActivityModel::isHaveRewardCanGet(int activityId) const {
    return std::ranges::any_of(selfDataInfoList_, [&](const auto& progress) {
        return progress.actId == activityId && !progress.finishList.empty();
    });
}

bool ActivityModel::isFindObjInVec(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

} // namespace orvane
