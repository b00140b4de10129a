/*
 * Tracks tasks from being done to finished to received, and the activity boxes that received tasks
 * help to open. Deeds reach countDeed(), which looks only at goals that the deed can move and
 * tells the game which tasks it finished. receiveTask() pays a task's reward and adds its
 * activeness, which openBox() compares with a box's threshold. TaskBook holds the player's state,
 * while TaskTable holds what is worked out from the tables. resetDailyTasks() starts the daily
 * part afresh and leaves achievements alone.
 */
#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Goals.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"
#include "server/world/SharedFrames.h"

namespace orvane::server {
namespace {

constexpr int kDailyKind = 2; // of TASK "missTyp"; the others are achievements

enum class TaskState { Doing, Finished, Received };
enum class BoxState { NotReached, Openable, Opened };

struct TaskBook {
    static constexpr std::string_view kKey = "tasks";

    std::map<int, TaskState> states; // of the tasks that are no longer being done
    // A copy of the totals from the last daily reset, subtracted for daily tasks: 120 taps in all
    // with 100 at the reset make 20 today.
    DeedTotals dayStart;
    int activeness = 0;
    // Positions in TASKACTIVE, counted from 0, and not row ids.
    std::set<int> openedBoxes;

    TaskState stateOf(int taskId) const { return states.contains(taskId) ? states.at(taskId) : TaskState::Doing; }

    void fields(auto& field) {
        field("states", states);
        field("dayStart", dayStart);
        field("activeness", activeness);
        field("openedBoxes", openedBoxes);
    }
};

// The tasks' goals, and which of them are daily, worked out once.
struct TaskTable {
    explicit TaskTable(Tables& tables) : goals(tables["TASK"]) {
        for (const auto& [id, task] : tables["TASK"])
            if (task.getIntData("missTyp") == kDailyKind) daily.insert(id);
    }

    TableGoals goals;
    std::set<int> daily;
};

TaskTable& tasksOf(const Player& player) {
    return player.tables().derived<TaskTable>();
}

const DeedTotals& startOf(const Player& player, int taskId) {
    // Empty totals read as 0 for every measure, so achievements count from the player's first
    // deed.
    static const DeedTotals kBeginning;
    return tasksOf(player).daily.contains(taskId) ? player.get<TaskBook>().dayStart : kBeginning;
}

// True when this finishes the task. It then stays finished, even if what it measures should fall again.
bool finishIfReached(Player& player, int id) {
    // Finished and received tasks leave here, so true is returned once per finishing and a
    // received task cannot fall back to Finished.
    if (player.get<TaskBook>().stateOf(id) != TaskState::Doing) return false;
    if (!tasksOf(player).goals[id].isReached(player, startOf(player, id))) return false;
    player.edit<TaskBook>().states[id] = TaskState::Finished;
    return true;
}

void countDeed(Player& player, const Deed& deed) {
    std::vector<int> finished;
    // finishIfReached() reads DeedTotals, so addUp() in Goals.cpp must have counted this deed
    // already; otherwise a task would finish one deed late.
    for (const auto& [id, goal] : tasksOf(player).goals.movedBy(deed.kind))
        if (finishIfReached(player, id)) finished.push_back(id);
    if (!finished.empty()) player.push(msg::TasksChanged, {{"pushTaskList", finished}});
}

std::vector<BoxState> boxStates(const Player& player) {
    const TaskBook& book = player.get<TaskBook>();
    std::vector<BoxState> states;
    for (const auto& [id, box] : player.tables()["TASKACTIVE"]) {
        const bool isReached = book.activeness >= box.getIntData("activeness");
        // The number of states gathered so far is this box's position, the same index that
        // openBox() stores. Opened is tested first below, so an opened box stays so whatever the
        // activeness.
        const bool isOpened = book.openedBoxes.contains(static_cast<int>(states.size()));
        states.push_back(isOpened ? BoxState::Opened : isReached ? BoxState::Openable : BoxState::NotReached);
    }
    return states;
}

// The game reads no "pack" in these replies; the items reach it with the next settlement.
void grantRewards(Player& player, const RowData& row) {
    grantGold(player, bigNumberOf(row, "gold", "rewardsUnit"));
    grantDiamonds(player, row.getLongData("diamond"));
    grant(player, parseItems(row.getStringData("item")));
}

JsonObject listTasks(Player& player, Request) {
    std::vector<int> received;
    std::vector<int> finished;
    std::vector<JsonObject> doing;
    for (const auto& [id, task] : player.tables()["TASK"]) {
        // Catches goals that no deed moves, such as DaysPlayed, which grows at the new day without
        // passing through countDeed().
        finishIfReached(player, id);
        switch (player.get<TaskBook>().stateOf(id)) {
        case TaskState::Received: received.push_back(id); break;
        case TaskState::Finished: finished.push_back(id); break;
        case TaskState::Doing:
            doing.push_back(
                {{"taskID", id}, {"amount", tasksOf(player).goals[id].progress(player, startOf(player, id))}});
        }
    }
    return {{"endTaskList", received},
            {"finishTaskList", finished},
            {"doingTaskList", doing},
            {"activenessData", player.get<TaskBook>().activeness},
            {"activenessBox", boxStates(player)}};
}

JsonObject receiveTask(Player& player, Request request) {
    const int id = request["taskId"].integer();
    const RowData* task = player.tables().find("TASK", id);
    require(task, "该任务不存在");
    // Brings the state up to date first, so a task whose goal is already met can be claimed even
    // if no deed or list has marked it.
    finishIfReached(player, id);

    TaskBook& book = player.edit<TaskBook>();
    const int predecessor = task->getIntData("exId");
    require(book.stateOf(id) != TaskState::Received, "已经领过奖励");
    require(book.stateOf(id) == TaskState::Finished, "任务尚未完成");
    // A negative "exId" means no predecessor. Otherwise finishing the earlier task is not enough:
    // its reward must have been collected.
    require(predecessor < 0 || book.stateOf(predecessor) == TaskState::Received, "请先领取前一个任务的奖励");

    book.states[id] = TaskState::Received;
    // A negative table value adds nothing, so activeness does not fall here.
    book.activeness += std::max(task->getIntData("activeness"), 0);
    grantRewards(player, *task);
    player.push(msg::TasksChanged); // only the list tells the game its activeness
    return {{"taskId", id}, {"changeInfo", walletInfo(player)}};
}

JsonObject openBox(Player& player, Request request) {
    const std::vector<BoxState> states = boxStates(player);
    const int index = request["boxIndex"].integer(0, static_cast<int>(states.size()) - 1);
    require(states[index] != BoxState::Opened, "已经领过奖励");
    require(states[index] == BoxState::Openable, "活跃度不足");

    player.edit<TaskBook>().openedBoxes.insert(index);
    // Steps to the row by position, in the same table order that boxStates() went through, so the
    // index means the same box in both.
    grantRewards(player, std::next(player.tables()["TASKACTIVE"].begin(), index)->second);
    return {{"boxIndex", index}, {"activenessBox", boxStates(player)}, {"changeInfo", walletInfo(player)}};
}

void resetDailyTasks(Player& player, SharedFrames& frames) {
    TaskBook& book = player.edit<TaskBook>();
    // A missing state means Doing. A daily task that was finished but not claimed is reset too,
    // and its reward lapses.
    for (const int id : tasksOf(player).daily)
        book.states.erase(id);
    // The totals are copied and not zeroed, because achievements go on counting from them.
    book.dayStart = player.get<DeedTotals>();
    book.activeness = 0;
    book.openedBoxes.clear();
    // The message is empty and alike for all players, so the key needs no parts.
    frames.push(player, msg::TasksChanged, {}, [] { return JsonObject(); });
}

} // namespace

void addTaskRules(Rules& rules) {
    rules.on(msg::TaskList, listTasks);
    rules.on(msg::TaskClaim, receiveTask);
    rules.on(msg::TaskOpenBox, openBox);
    rules.deed += countDeed;
    rules.newDay += [frames = std::make_shared<SharedFrames>()](Player& player) { resetDailyTasks(player, *frames); };
}

} // namespace orvane::server
