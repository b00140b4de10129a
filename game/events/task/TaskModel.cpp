/*
 * Joins the game's tables with the server's word on the player's progress. The constructor sets up
 * the boxes from their table; a task is made from its row when a server list first names it as
 * finished or being done, and stays held from then on. Later lists update the same TaskParam
 * objects, so the pointers handed out by getTaskList() stay valid. Events announce the updates,
 * and those for a claimed task or an opened box carry a pointer to its reward.
 */
#include "game/events/task/TaskModel.h"

#include "game/framework/data/DataManager.h"

#include <algorithm>

namespace orvane {

void TaskModel::initFromLocal() {
    for (const auto& [id, row] : *DataManager::getInstance()->getDTTaskActive()->getTableData()) {
        const ValueUnit gold(static_cast<double>(row.getLongData("gold")), "");
        boxes_.push_back(
            {id, row.getIntData("activeness"), BoxState::NotReached, tagTask_Reward_Info::fromRow(row, gold)});
    }
    // The last row sets the full length of the bar. Otherwise 100 stays, so the maximum is
    // positive in either case and can be divided by.
    if (!boxes_.empty() && boxes_.back().activeness > 0) maxActiveness_ = boxes_.back().activeness;
}

void TaskModel::initFromSvr(JsonView data) {
    // Received tasks are looked up but not loaded: one that is not held stays out of tasks_, and
    // isBlocked() then sees no obstacle in it.
    for (int id : data["endTaskList"].asInts())
        if (TaskParam* task = searchTaskParam(id)) task->complete(TaskState::Received);
    for (int id : data["finishTaskList"].asInts())
        if (TaskParam* task = loadTaskData(id)) task->complete(TaskState::Finished);
    for (JsonView doing : data["doingTaskList"]) {
        if (TaskParam* task = loadTaskData(doing["taskID"].asInt())) {
            // The state is set outright, because a held task may still carry another one from an
            // earlier list.
            task->state = TaskState::Doing;
            task->progress = ValueUnit(doing["amount"].asDouble(), "", task->isUnitProgress());
        }
    }
    totalActiveness_ = data["activenessData"].asInt();
    updateBoxFromSvr(data);
    notify(TASK_EVENT_TYPE::ListLoaded);
}

void TaskModel::updateBoxFromSvr(JsonView data) {
    const int boxCount = static_cast<int>(boxes_.size());
    const JsonView states = data["activenessBox"];
    for (int index = 0; index < std::min(states.size(), boxCount); ++index)
        boxes_[index].state = states[index].asEnum<BoxState>();

    // Without boxIndex the default -1 ends the call here, with only the states updated. With
    // boxIndex 2, the box at index 2 becomes Opened whatever the states above said.
    const int opened = data["boxIndex"].asInt(-1);
    if (opened < 0 || opened >= std::min(kBoxCount, boxCount)) return;
    boxes_[opened].state = BoxState::Opened;
    notify(TASK_EVENT_TYPE::BoxOpened, &boxes_[opened].reward);
}

void TaskModel::updateTaskFromSvr(JsonView finishedIds) {
    for (int id : finishedIds.asInts())
        if (TaskParam* task = searchTaskParam(id)) task->complete(TaskState::Finished);
    notify(TASK_EVENT_TYPE::ProgressUpdated);
}

void TaskModel::doneTask(int id) {
    TaskParam* task = searchTaskParam(id);
    if (!task) return;
    task->state = TaskState::Received;
    notify(TASK_EVENT_TYPE::RewardReceived, &task->reward);
}

TaskParam* TaskModel::searchTaskParam(int id) const {
    const auto task = std::ranges::find(tasks_, id, &TaskParam::id);
    return task == tasks_.end() ? nullptr : task->get();
}

TaskParam* TaskModel::loadTaskData(int id) {
    if (TaskParam* held = searchTaskParam(id)) return held;
    const RowData* row = DataManager::getInstance()->searchTaskById(id);
    if (!row) return nullptr;
    TaskParam* task = tasks_.emplace_back(TaskParam::create());
    task->readRow(*row);
    return task;
}

bool TaskModel::isBlocked(const TaskParam& task) const {
    const TaskParam* predecessor = searchTaskParam(task.predecessorId);
    return predecessor && predecessor->isUnFinishedTask();
}

std::vector<TaskParam*> TaskModel::getTaskList(TASK_TYPE kind) const {
    std::vector<TaskParam*> list;
    for (TaskParam* task : tasks_)
        if (task->kind == kind && task->isUnFinishedTask() && !isBlocked(*task)) list.push_back(task);
    // false sorts before true, so a finished task with order 9, (false, 9), comes before an
    // unfinished one with order 2, (true, 2).
    std::ranges::stable_sort(
        list, {}, [](const TaskParam* task) { return std::pair(!task->isActivedTask(), task->displayOrder); });
    return list;
}

bool TaskModel::hasActived(TASK_TYPE kind) const {
    for (const TaskParam* task : tasks_)
        if ((kind == TASK_TYPE::Any || task->kind == kind) && task->isActivedTask() && !isBlocked(*task)) return true;
    return kind != TASK_TYPE::Achievement &&
           std::ranges::count(boxes_, BoxState::Openable, &tagActive_Reward_Param::state) > 0;
}

} // namespace orvane
