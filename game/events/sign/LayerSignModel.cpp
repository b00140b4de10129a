/*
 * Keeps the month's calendar as the server last described it. A list reply updates the counters it
 * carries and rebuilds the cells; a claim reply changes the counters and today's cell alone. Both
 * end in notify(), which comes last so that observers read finished data. Both also hang on
 * record_.currentIndex, which is worked out from the list reply and marks today's cell.
 */
#include "game/events/sign/LayerSignModel.h"

#include "game/framework/utils/LocalTimer.h"
#include "game/framework/utils/RewardAmount.h"

#include <algorithm>

namespace orvane {

void LayerSignModel::parseSignListData(JsonView data) {
    loaded_ = true;
    if (const JsonView counters = data["sign_table"]; !counters.isNull()) {
        record_.monthNum = std::max(counters["monthNum"].asInt(), 0);
        record_.cumulateNum = counters["cumulateNum"].asInt();
        record_.currentStat = counters["currentStat"].asEnum<SignState>();
    }
    if (const JsonView reward = data["cumulatecfg_table"]; !reward.isNull()) {
        record_.conSign = reward["conSign"].asInt();
        record_.cumulateId = reward["id"].asInt();
        record_.cumulateItems.clear();
        for (JsonView item : reward["item"])
            record_.cumulateItems.emplace(item["item_temp"].asInt(), item["item_amount"].asInt());
    }
    record_.xingzuoType = data["xingzuoType"].asInt();
    record_.keepTime = data["keepTime"].asString();

    const JsonView month = data["monthcfg_table"];
    // An open day is not yet among the days signed: with monthNum 5, today is index 5 while Open
    // but index 4 once signed. readDay() reads this value, so it must be set before the loop.
    if (!month.empty()) record_.currentIndex = record_.monthNum - (record_.currentStat == SignState::Open ? 0 : 1);
    days_.clear();
    for (int index = 0; index < month.size(); ++index)
        days_.emplace_back(readDay(month[index], index));
    notify(SIGN_EVENT_TYPE::MonthLoaded);
}

LayerSignParam* LayerSignModel::readDay(JsonView json, int index) const {
    LayerSignParam* day = LayerSignParam::create();
    day->id = json["id"].asInt();
    day->time = json["time"].asInt();
    day->levelVip = json["levelVip"].asInt();
    day->hasVipBonus = day->levelVip != 0;
    day->mutiple = json["mutiple"].asInt();
    if (const JsonView reward = json["item"][0]; reward["item_temp"].asInt() > 0) {
        day->item = reward["item_temp"].asInt();
        day->amount = reward["item_amount"].asInt();
    }
    // Cells before today's are Signed and those after it keep the default Later; only today's
    // takes the server's state.
    if (index <= record_.currentIndex)
        day->state = index < record_.currentIndex ? SignState::Signed : record_.currentStat;
    return day;
}

void LayerSignModel::parseSignGetData(JsonView data) {
    const JsonView counters = data["sign_table"];
    // A counter missing from the reply keeps its old value.
    record_.monthNum = counters["monthNum"].asInt(record_.monthNum);
    record_.cumulateNum = counters["cumulateNum"].asInt(record_.cumulateNum);
    if (!counters["currentStat"].isNull()) record_.currentStat = counters["currentStat"].asEnum<SignState>();
    record_.conSign = data["cumulatecfg_table"]["conSign"].asInt(record_.conSign);
    // The index still holds after a first claim, which raises monthNum as Open ends: 5 becomes 6,
    // and 6 - 1 is index 5 again. The check covers an empty calendar.
    if (record_.currentIndex >= 0 && record_.currentIndex < std::ssize(days_))
        days_[record_.currentIndex]->state = record_.currentStat;

    signRewards_.clear();
    for (JsonView reward : data["U"]) {
        const int templateId = reward["item_temp"].asInt();
        signRewards_.emplace(templateId, rewardAmountText(templateId, reward["item_amount"].asInt64()));
    }
    notify(SIGN_EVENT_TYPE::Signed);
}

bool LayerSignModel::hasActived() const {
    return std::ranges::any_of(days_, [](const LayerSignParam* day) { return day->canClaim(); });
}

void LayerSignModel::markOpened() {
    lastOpenTime_ = LocalTimer::getInstance()->getCurServerTime();
}

} // namespace orvane
