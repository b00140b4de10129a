/*
 * These tests hand task replies to the task model and check which achievements are listed, in what
 * order, and when the red dots light up. Replies are applied one after another to the same model,
 * so a later one changes the state that an earlier one left. The last test fills the number
 * placeholders of task descriptions on single tasks, without the model.
 */
#include "game/events/task/TaskModel.h"

#include "game/framework/net/Reply.h"
#include "tests/game/framework/ModuleStage.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

class TaskLists : public ModuleStage {
protected:
    static TaskModel& model() { return *TaskModel::getInstance(); }
    static void apply(const char* json) { model().initFromSvr(Reply(json).root()); }
    static std::vector<int> achievements() {
        std::vector<int> ids;
        for (const TaskParam* task : model().getTaskList(TASK_TYPE::Achievement))
            ids.push_back(task->id);
        return ids;
    }
};

TEST_F(TaskLists, AChainShowsItsFirstUnreceivedStepAndFinishedTasksLead) {
    // 3002 is finished, but its predecessor 3001 is not yet received, so the chain shows 3001 and
    // no dot lights. The unknown id 7 is skipped.
    apply(R"({"finishTaskList": [3002, 7], "doingTaskList": [{"taskID": 3001}, {"taskID": 9001, "amount": 2}]})");
    EXPECT_THAT(achievements(), ElementsAre(9001, 3001));
    EXPECT_FALSE(model().hasActived(TASK_TYPE::Any));

    // With 3001 received the chain moves on to 3002, which is finished and therefore goes to the
    // front and lights the dot.
    apply(R"({"endTaskList": [3001]})");
    EXPECT_THAT(achievements(), ElementsAre(3002, 9001));
    EXPECT_TRUE(model().hasActived(TASK_TYPE::Achievement));
    EXPECT_FALSE(model().hasActived(TASK_TYPE::Daily));
}

TEST_F(TaskLists, BoxesLightOnlyTheDailyDotAndSurplusStatesAreIgnored) {
    // More states are sent than there are boxes, and the extra ones must do no harm.
    apply(R"({"activenessBox": [2, 1, 0, 0, 1, 1], "boxIndex": 4})");
    EXPECT_TRUE(model().hasActived(TASK_TYPE::Daily));
    EXPECT_FALSE(model().hasActived(TASK_TYPE::Achievement));
    // The first two states are as before, so the dot goes out through the missing rest and the
    // lower index.
    model().updateBoxFromSvr(Reply(R"({"activenessBox": [2, 1], "boxIndex": 1})").root());
    EXPECT_FALSE(model().hasActived(TASK_TYPE::Any));
}

TEST_F(TaskLists, DescriptionsTakeTheirAmounts) {
    // The first N takes the target and a second N takes secondAmount, where -1 means there is
    // none. A second amount without a second N is dropped, and a text without N stays as it is.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"点击N次", -1, "点击1500次"}, {"N位达到N级", 5, "1500位达到5级"}, {"N位", 5, "1500位"}, {"签到", -1, "签到"}};
    for (const auto& [pattern, second, expected] : cases) {
        TaskParam* task = TaskParam::create();
        task->description = pattern;
        task->target = ValueUnit(1500, "", false);
        task->secondAmount = second;
        // Rewrites description in place, so the pattern is gone afterwards.
        task->makeRealDes();
        EXPECT_EQ(task->description, expected);
    }
}

} // namespace
} // namespace orvane::test
