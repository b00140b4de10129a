#pragma once

#include "game/framework/Model.h"
#include "game/framework/utils/ValueUnit.h"

#include <map>
#include <vector>

namespace orvane {

class RowData;

// The four stages of a day.
enum class DAY_PERIOD_TYPE { None = -1, Morning, Daytime, Evening, Boss };

// One wave of the current stage.
struct _Barrier_Info {
    int barrierId = 0;
    int monsterNum = 0;
    std::vector<int> monsterIds;
    int time = 0; // the boss clock, in seconds
    ValueUnit hp; // of each monster
    ValueUnit rewards;
    int waveIndex = 0; // from 1
    int waveCount = 0;
};

// How the running fight stands.
struct _Barrier_Progress {
    float hpRatio = 0; // damage taken over hit points, of the whole wave
    float bossTime = 0;
};

// What the HUD shows of it.
struct _UI_Progress_Info {
    int day = 0;
    DAY_PERIOD_TYPE previousPeriod = DAY_PERIOD_TYPE::None; // differs from `period` once per change of stage
    DAY_PERIOD_TYPE period = DAY_PERIOD_TYPE::Morning;
    float hpRatio = 0;
    int waveIndex = 0;
    int waveCount = 0;
    float bossTime = 0;
    float bossTimeRatio = 0;
};

// A weighted choice between lists of monsters.
struct tagGatherInfo {
    std::vector<int> weights;
    std::vector<std::vector<int>> monsterLists;
};

// The player's place in the run of stages. The server gives it once, at login; from then on the fights move it.
// Lives until logout. Its notifications carry a _UI_Progress_Info and no type.
class BarrierModel : public Model<BarrierModel> {
public:
    void initData(JsonView payload);

    int getCurStageId() const { return stageId_; }
    // From 1.
    int getCurWaveIndex() const { return waveIndex_; }
    // Null when the stage has no such wave.
    const _Barrier_Info* getCurBarrierInfo() const { return getBarrierInfoByIndex(waveIndex_); }
    const _Barrier_Info* getBarrierInfoByIndex(int index) const;

    static int getStageDays(int stageId);
    static DAY_PERIOD_TYPE getStagePeriod(int stageId);
    static bool isFightBoss(int stageId);
    bool isCurFightBoss() const { return isFightBoss(stageId_); }
    // After a lost boss, the evening's last wave repeats until the player calls the boss again.
    bool isStageLoop() const;

    void fightEndUpdate(bool win);
    void jumpToBoss();

    void getRandMonsterIdList(int gatherId, std::vector<int>& out, int count) const;
    static int getArenaMonsterId();

    void updateBarrierProgressShow(_Barrier_Progress progress);

private:
    void loadGathers();
    void loadStageData();
    void loadStageData(const RowData& stage);
    void enterStage(int stageId);
    bool enterNextStage();
    void advanceWave();
    void retreatFromBoss();
    bool isLastWave() const;
    void initBossFailedState();
    void updateBossFailedState(bool failed);
    void updateUI(const _UI_Progress_Info& info) { notify(ObserverEvent::kNoType, &info); }

    static constexpr int kNoStage = -1;

    std::map<int, _Barrier_Info> waves_;
    int stageId_ = 0;
    int waveIndex_ = 0;
    int previousStageId_ = kNoStage; // the one that the HUD has yet to see left
    std::map<int, tagGatherInfo> gathers_;
    bool bossFailed_ = false;
};

} // namespace orvane
