#pragma once

#include "game/events/task/TaskParam.h"
#include "game/framework/Model.h"

namespace orvane {

enum class TASK_EVENT_TYPE {
    ListLoaded = 100,
    ProgressUpdated,
    RewardReceived, // with the task's tagTask_Reward_Info
    BoxOpened,      // with the box's tagTask_Reward_Info
};

enum class BoxState { NotReached, Openable, Opened };

// A box that opens once the day's tasks have brought enough activeness.
struct tagActive_Reward_Param {
    int id = 0;
    int activeness = 0;
    BoxState state = BoxState::NotReached;
    tagTask_Reward_Info reward;
};

// The player's daily tasks, achievements and activeness boxes. The server alone counts progress and turns the day.
class TaskModel : public Model<TaskModel> {
public:
    static constexpr int kBoxCount = 4;

    TaskModel() { initFromLocal(); }

    void initFromSvr(JsonView data);
    void updateBoxFromSvr(JsonView data);
    void updateTaskFromSvr(JsonView finishedIds);
    void doneTask(int id);

    // The held task; loadTaskData() falls back on the table and holds what it finds.
    TaskParam* searchTaskParam(int id) const;
    TaskParam* loadTaskData(int id);
    // What there is to do, the finished tasks first. A chain shows only its first unreceived step.
    std::vector<TaskParam*> getTaskList(TASK_TYPE kind) const;
    // True while a reward waits; boxes count for all kinds but achievements.
    bool hasActived(TASK_TYPE kind) const;

    const std::vector<tagActive_Reward_Param>& getActiveRewardList() const { return boxes_; }
    int getTotalActiveness() const { return totalActiveness_; }
    int getMaxActiveness() const { return maxActiveness_; }

private:
    void initFromLocal();
    bool isBlocked(const TaskParam& task) const;

    std::vector<engine::RefPtr<TaskParam>> tasks_;
    std::vector<tagActive_Reward_Param> boxes_;
    int totalActiveness_ = 0;
    int maxActiveness_ = 100;
};

} // namespace orvane
