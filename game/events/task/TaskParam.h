#pragma once

#include "engine/core/Ref.h"
#include "game/framework/utils/ValueUnit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

class RowData;

enum class TASK_TYPE { Any, Achievement, Daily };

enum class TaskState { Doing, Finished, Received };

// What a task or an activeness box gives.
struct tagTask_Reward_Info {
    // The diamonds and items of a TASK or TASKACTIVE row; the two tables write their gold differently.
    static tagTask_Reward_Info fromRow(const RowData& row, ValueUnit gold);

    // Template ids and amounts as they are shown: the items, then any gold, then any diamonds.
    std::vector<std::pair<int, std::string>> amountTexts() const;

    ValueUnit gold;
    std::int64_t diamond = 0;
    std::vector<std::pair<int, int>> items; // template ids and amounts
};

// A daily task or an achievement: its TASK row and the player's progress. TaskModel holds it.
class TaskParam : public engine::Ref {
public:
    static TaskParam* create() { return engine::make<TaskParam>(); }

    void readRow(const RowData& row);
    // Puts the target in place of the description's first N, and the second amount in place of its last.
    void makeRealDes();
    // Sets a state in which the target has been reached.
    void complete(TaskState reached);

    bool isUnitProgress() const;
    bool isVipBonus() const;
    bool canGoTo() const { return interface > 0; }
    bool isActivedTask() const { return state == TaskState::Finished; }
    bool isUnFinishedTask() const { return state != TaskState::Received; }

    int id = -1;
    int predecessorId = -1;
    TASK_TYPE kind = TASK_TYPE::Any;
    int progressKind = -1;
    int displayOrder = -1;
    ValueUnit progress;
    ValueUnit target;
    int secondAmount = -1;
    TaskState state = TaskState::Doing;
    std::string description;
    tagTask_Reward_Info reward;
    int activeness = -1;
    int interface = 0; // where the go button leads
    int resId = -1;
};

} // namespace orvane
