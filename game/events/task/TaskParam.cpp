/*
 * Turns table rows into tasks and rewards, and rewards into texts. readRow() fills a task and ends
 * with makeRealDes(), which needs the target and the second amount already read. isUnitProgress()
 * gives the flag with which a target is both made and printed, so progressKind must be read before
 * the target.
 */
#include "game/events/task/TaskParam.h"

#include "game/framework/data/ItemIds.h"
#include "game/framework/data/RowData.h"
#include "game/framework/utils/StringFormat.h"

namespace orvane {

namespace {

// Values of "refTyp" that change how progress is shown.
constexpr int kFirstBigNumberKind = 1;
constexpr int kLastBigNumberKind = 2;
constexpr int kVipBonusKind = 27;

constexpr char kAmountMarker = 'N';

} // namespace

tagTask_Reward_Info tagTask_Reward_Info::fromRow(const RowData& row, ValueUnit gold) {
    const std::map<int, int> items = StringFormat::intMap(row.getStringData("item"));
    return {gold, row.getLongData("diamond"), {items.begin(), items.end()}};
}

std::vector<std::pair<int, std::string>> tagTask_Reward_Info::amountTexts() const {
    std::vector<std::pair<int, std::string>> texts;
    for (const auto& [templateId, amount] : items)
        texts.emplace_back(templateId, std::to_string(amount));
    if (gold.isValid()) texts.emplace_back(item::kGold, gold.toString(false));
    if (diamond > 0) texts.emplace_back(item::kDiamond, std::to_string(diamond));
    return texts;
}

void TaskParam::readRow(const RowData& row) {
    id = row.getIntData("id");
    description = row.getStringData("missInfo");
    kind = static_cast<TASK_TYPE>(row.getIntData("missTyp"));
    progressKind = row.getIntData("refTyp");
    predecessorId = row.getIntData("exId");
    displayOrder = row.getIntData("disPlay");
    target = ValueUnit(row.getFloatData("amount1"), row.getStringData("amount1Unit"), isUnitProgress());
    secondAmount = row.getIntData("amount2");
    reward = tagTask_Reward_Info::fromRow(row, ValueUnit(row.getFloatData("gold"), row.getStringData("rewardsUnit")));
    activeness = row.getIntData("activeness");
    interface = row.getIntData("interface");
    resId = row.getIntData("resId");
    makeRealDes();
}

void TaskParam::makeRealDes() {
    const std::size_t first = description.find(kAmountMarker);
    const std::size_t last = description.rfind(kAmountMarker);
    if (first == std::string::npos) return;
    // The last marker is replaced first, while its position still holds. In "Win N of N" the
    // markers stand at 4 and 9; putting 100 in at 4 first would move the other to 11. With a
    // single marker both positions are equal and the second amount is left out, as it also is when
    // it is -1.
    if (secondAmount != -1 && last != first) description.replace(last, 1, std::to_string(secondAmount));
    description.replace(first, 1, target.toString(isUnitProgress()));
}

void TaskParam::complete(TaskState reached) {
    state = reached;
    // Progress takes the target's value so that the count reads as full, 10/10 for example,
    // without a number from the server.
    progress = target;
}

bool TaskParam::isUnitProgress() const {
    return progressKind >= kFirstBigNumberKind && progressKind <= kLastBigNumberKind;
}

bool TaskParam::isVipBonus() const {
    return progressKind == kVipBonusKind;
}

} // namespace orvane
