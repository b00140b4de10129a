/*
 * Tracks the player's stage and wave, draws the monsters of the waves and moves on according to
 * how fights end. initData() takes the position from the payload and loads the tables.
 * fightEndUpdate() then steps to the next wave or stage, or back from a lost boss fight, and a
 * change of stage rebuilds the waves through enterStage(). The lost-boss flag is kept in local
 * data and can hold the player on one wave. updateBarrierProgressShow() turns this state into the
 * record for updateUI().
 */
#include "game/player/BarrierModel.h"

#include "game/framework/data/CLocalData.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/utils/RandomGen.h"
#include "game/framework/utils/StringFormat.h"

#include <numeric>

namespace orvane {
namespace {

constexpr int kStageIdRange = 10000; // only the id's last four digits count
constexpr int kStagesPerDay = 4;
constexpr int kBossStageType = 2;
constexpr int kListsPerGather = 3;
constexpr int kArenaMonstersRow = 10001;
constexpr int kDefaultArenaMonster = 80001;

// The last four digits count from 1. 10006 has 5 stages before it, so it falls on day 5 / 4 + 1 =
// 2, in period 5 % 4 = 1.
int stagesBefore(int stageId) {
    return stageId % kStageIdRange - 1;
}

// The list must not be empty, or the modulo divides by zero; readGather() drops empty lists and
// getArenaMonsterId() checks its own.
int pickOne(const std::vector<int>& choices) {
    return choices[RandomGen::getInstance()->RandomInt() % choices.size()];
}

// Null when the weights allow no draw, or the drawn one has no list.
const std::vector<int>* pickList(const tagGatherInfo& gather) {
    const int total = std::reduce(gather.weights.begin(), gather.weights.end());
    if (total <= 0) return nullptr;
    int roll = RandomGen::getInstance()->RandomInt() % total;
    for (std::size_t i = 0; i < gather.weights.size() && i < gather.monsterLists.size(); ++i) {
        // With weights 20, 30 and 50, a roll of 35 goes to 15, then to -15, and picks the second
        // list. A weight of 0 is never picked.
        roll -= gather.weights[i];
        if (roll < 0) return &gather.monsterLists[i];
    }
    return nullptr;
}

tagGatherInfo readGather(const RowData& row) {
    tagGatherInfo gather;
    for (int i = 1; i <= kListsPerGather; ++i) {
        const int weight = row.getIntData("pro" + std::to_string(i));
        // A weight of -1 marks an unused slot. Its list must be empty too, since pickList() pairs
        // weights and lists by their position after the gaps are closed.
        if (weight != -1) gather.weights.push_back(weight);
        std::vector<int> monsters = StringFormat::intList(row.getStringData("gather" + std::to_string(i)));
        if (!monsters.empty()) gather.monsterLists.push_back(std::move(monsters));
    }
    return gather;
}

} // namespace

void BarrierModel::initData(JsonView payload) {
    stageId_ = payload["guankaId"].asInt(stageId_);
    // The payload counts waves from 0, the keys of waves_ from 1.
    if (payload.has("waveIndx")) waveIndex_ = payload["waveIndx"].asInt() + 1;
    initBossFailedState();
    // Must come before loadStageData(), which draws the monsters from gathers_.
    loadGathers();
    loadStageData();
}

void BarrierModel::loadGathers() {
    gathers_.clear();
    for (const auto& [id, row] : *DataManager::getInstance()->getDTGather()->getTableData())
        gathers_.emplace(id, readGather(row));
}

void BarrierModel::loadStageData() {
    // For a stage that is not in the table the waves of the last one stay loaded.
    if (const RowData* stage = DataManager::getInstance()->searchStageById(stageId_)) loadStageData(*stage);
}

// The monsters are drawn here, so a wave that repeats keeps them.
void BarrierModel::loadStageData(const RowData& stage) {
    waves_.clear();
    const std::vector<int> barrierIds = StringFormat::intList(stage.getStringData("waveInfo"));
    const int count = static_cast<int>(barrierIds.size());
    for (int index = 1; index <= count; ++index) {
        const RowData* row = DataManager::getInstance()->searchBarrierById(barrierIds[index - 1]);
        // A missing row leaves a gap in the keys, while waveCount still counts it. Code that walks
        // the waves therefore goes by the map's keys and not by index + 1.
        if (!row) continue;
        _Barrier_Info& wave = waves_[index];
        wave.barrierId = barrierIds[index - 1];
        wave.monsterNum = row->getIntData("monsterNum");
        getRandMonsterIdList(row->getIntData("monsterGather"), wave.monsterIds, wave.monsterNum);
        wave.time = row->getIntData("time");
        wave.hp = {row->getFloatData("hp"), row->getStringData("hpUnit")};
        wave.rewards = {row->getFloatData("rewards"), row->getStringData("rewardsUnit")};
        wave.waveIndex = index;
        wave.waveCount = count;
    }
}

const _Barrier_Info* BarrierModel::getBarrierInfoByIndex(int index) const {
    const auto wave = waves_.find(index);
    return wave == waves_.end() ? nullptr : &wave->second;
}

int BarrierModel::getStageDays(int stageId) {
    return stagesBefore(stageId) / kStagesPerDay + 1;
}

DAY_PERIOD_TYPE BarrierModel::getStagePeriod(int stageId) {
    return DAY_PERIOD_TYPE{stagesBefore(stageId) % kStagesPerDay};
}

bool BarrierModel::isFightBoss(int stageId) {
    const RowData* stage = DataManager::getInstance()->searchStageById(stageId);
    return stage && stage->getIntData("levelTpy") == kBossStageType;
}

bool BarrierModel::isStageLoop() const {
    // While this holds, fightEndUpdate() changes nothing, so the last wave before the lost boss
    // repeats, won or not. jumpToBoss() does not ask it and so leads out of the loop.
    return bossFailed_ && getStagePeriod(stageId_) == DAY_PERIOD_TYPE::Evening && isLastWave();
}

bool BarrierModel::isLastWave() const {
    return !waves_.empty() && waves_.rbegin()->first == waveIndex_;
}

void BarrierModel::fightEndUpdate(bool win) {
    // A loss outside a boss fight falls through both branches below and leaves the same wave to be
    // fought again.
    if (isStageLoop()) return;
    if (win)
        advanceWave();
    else if (isCurFightBoss())
        retreatFromBoss();
}

void BarrierModel::advanceWave() {
    if (!getCurBarrierInfo()) return;
    if (!isLastWave()) {
        // The next key that exists: with waves 1 and 3 this goes from 1 to 3. There is one, as the
        // current wave exists and is not the last.
        waveIndex_ = waves_.upper_bound(waveIndex_)->first;
        return;
    }
    // Asked before enterNextStage() replaces the stage the answer is about.
    const bool beatBoss = isCurFightBoss();
    // After a boss at the end of the table there is no stage to enter, and the flag stays as it
    // was.
    if (enterNextStage() && beatBoss) updateBossFailedState(false);
}

void BarrierModel::retreatFromBoss() {
    // Without a stage numbered one lower there is nowhere to retreat to, and the boss stays the
    // current fight.
    if (!DataManager::getInstance()->searchStageById(stageId_ - 1)) return;
    enterStage(stageId_ - 1);
    // enterStage() has just set the first wave, so this has to follow it. The player lands on the
    // last wave, where isStageLoop() can hold once the flag is set.
    if (!waves_.empty()) waveIndex_ = waves_.rbegin()->first;
    updateBossFailedState(true);
}

void BarrierModel::jumpToBoss() {
    // Each step loads the stage it passes, so waves and monsters are ready on arrival. It ends at
    // the first boss stage, or at the last stage if no boss follows.
    while (!isCurFightBoss() && enterNextStage()) {
    }
}

// False at the end of the table.
bool BarrierModel::enterNextStage() {
    const DataTable::Rows& stages = DataManager::getInstance()->getDTStage()->getTableData()->getRows();
    const auto next = stages.upper_bound(stageId_);
    // A current id that is not in the table also stops here, instead of jumping to whichever id
    // comes after it.
    if (!stages.contains(stageId_) || next == stages.end()) return false;
    enterStage(next->first);
    return true;
}

void BarrierModel::enterStage(int stageId) {
    // stageId_ has to change first, because loadStageData() reads it.
    previousStageId_ = std::exchange(stageId_, stageId);
    loadStageData();
    if (!waves_.empty()) waveIndex_ = waves_.begin()->first;
}

void BarrierModel::initBossFailedState() {
    bossFailed_ = CLocalData::getInstance()->getBoolForKeyValue(localkey::bossFightLost());
}

void BarrierModel::updateBossFailedState(bool failed) {
    bossFailed_ = failed;
    CLocalData::getInstance()->setBoolForKeyValue(localkey::bossFightLost(), failed);
}

void BarrierModel::getRandMonsterIdList(int gatherId, std::vector<int>& out, int count) const {
    out.clear();
    const auto gather = gathers_.find(gatherId);
    if (gather == gathers_.end()) return;
    // Draws are independent, so a monster can appear more than once. A draw without a list is
    // skipped, which leaves fewer ids than asked for.
    for (int draw = 0; draw < count; ++draw)
        if (const std::vector<int>* monsters = pickList(gather->second)) out.push_back(pickOne(*monsters));
}

int BarrierModel::getArenaMonsterId() {
    const RowData* row = DataManager::getInstance()->searchSystemById(kArenaMonstersRow);
    const std::vector<int> monsters = StringFormat::intList(row ? row->getStringData("value") : "");
    return monsters.empty() ? kDefaultArenaMonster : pickOne(monsters);
}

void BarrierModel::updateBarrierProgressShow(_Barrier_Progress progress) {
    _UI_Progress_Info info;
    if (const _Barrier_Info* wave = getCurBarrierInfo()) {
        info.day = getStageDays(stageId_);
        info.period = getStagePeriod(stageId_);
        if (previousStageId_ != kNoStage) info.previousPeriod = getStagePeriod(previousStageId_);
        // Overwritten only after it was reported, so a change of period shows once: after going
        // from 10004 to 10005, the first call gives 3 as the previous period and the next gives 0,
        // the current one.
        previousStageId_ = stageId_;
        info.hpRatio = progress.hpRatio;
        if (isCurFightBoss()) {
            info.bossTime = progress.bossTime;
            // A wave without a time limit would divide by zero.
            info.bossTimeRatio = wave->time > 0 ? progress.bossTime / static_cast<float>(wave->time) : 0;
        } else {
            info.waveIndex = wave->waveIndex;
            info.waveCount = wave->waveCount;
        }
    }
    updateUI(info);
}

} // namespace orvane
