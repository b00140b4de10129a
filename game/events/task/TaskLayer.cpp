/*
 * Draws the task screen from TaskModel and redraws it on the model's events. A tap on the other
 * tab rebuilds the table, while a tap on a box only sends a request; the change shows once the
 * reply has gone through the model and come back to updateSelf(). tab_ decides which of the two
 * pages is visible, and shownPage() and the choice of list follow it. The table starts out empty
 * and is first filled when the answer to the request in onEnter() arrives.
 */
#include "game/events/task/TaskLayer.h"

#include "game/battle/FightModel.h"
#include "game/events/task/TaskController.h"
#include "game/events/task/TaskModel.h"
#include "game/events/task/UITaskNode.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/LayerGetElement.h"
#include "game/player/scene/MainInfoLayer.h"

namespace orvane {
namespace {

constexpr const char* TASK_NODE_NAME = "taskNode";
constexpr const char* kDailyTab = "BTN_DailyMission";
constexpr const char* kAchievementTab = "BTN_Achievements";
constexpr int kRewardPopZ = 27;
constexpr TextStyle kActiveness{font::Body, 24, colors::kBlack};

// The layout counts its boxes from 1.
std::string boxWidget(const char* stem, int index) {
    // Index 0 with the stem "IMG_ActiveReward" gives "IMG_ActiveReward1".
    return stem + std::to_string(index + 1);
}

const char* boxPicture(BoxState state) {
    switch (state) {
    case BoxState::Openable: return "btn_jiangli_2";
    case BoxState::Opened: return "btn_jiangli_3";
    default: return "btn_jiangli_1";
    }
}

} // namespace

bool TaskLayer::init() {
    if (!TransLayer::init()) return false;
    setName("TaskLayer");
    initUI();
    return true;
}

void TaskLayer::initUI() {
    dailyPage_ = addLayout(this, "Ui_Mission/Ui_Mission");
    achievementPage_ = addLayout(this, "Ui_Mission/Ui_Achievement");
    for (Widget* page : {dailyPage_, achievementPage_}) {
        onTap(page, kDailyTab, [this] { switchTab(TAB_TAG::Daily, true); });
        onTap(page, kAchievementTab, [this] { switchTab(TAB_TAG::Achievements, true); });
        onTap(page, "BTN_Close", dispose);
    }
    styleText(dailyPage_, "Label_Active", kActiveness);
    styleText(dailyPage_, "Label_ActivePoint", kActiveness);
    for (int index = 0; index < TaskModel::kBoxCount; ++index) {
        Widget* box = onTap(dailyPage_, boxWidget("IMG_ActiveReward", index), [index] { onRewardBoxClicked(index); });
        // A box takes no taps until updateActive() finds it Openable.
        if (box) box->setTouchEnabled(false);
    }
    // tab_ starts as None, so this call passes the check in switchTab() and builds the first
    // table.
    switchTab(TAB_TAG::Daily, false);
}

void TaskLayer::onEnter() {
    TransLayer::onEnter();
    // Observing comes before the request, so that the answer finds the screen listening.
    observe<TaskModel, FightModel>();
    TaskController::getInstance()->sendGetTaskListMsg();
}

void TaskLayer::onRewardBoxClicked(int index) {
    TaskController::getInstance()->sendGetActiveReward(index);
}

void TaskLayer::dispose() {
    MainInfoLayer::closeToolbarScreen();
}

void TaskLayer::updateSelf(const ObserverEvent& event) {
    // The server tells of a task only once it is finished; the counts of the others move with each won wave.
    if (event.sender == FightModel::getInstance()) {
        if (event.typeAs<FIGHT_OBS_TYPE>() == FIGHT_OBS_TYPE::Settled)
            TaskController::getInstance()->sendGetTaskListMsg();
        return;
    }
    // An opened box changes only the flags and the activeness part. The other task events can
    // change which rows show, so they rebuild the list; a claimed task, for one, drops out of
    // getTaskList().
    if (event.typeAs<TASK_EVENT_TYPE>() == TASK_EVENT_TYPE::BoxOpened) {
        updateTaskFlag();
        updateActive();
    } else {
        initList();
    }
    // Of the model's events, RewardReceived and BoxOpened carry a reward and so open the pop-up.
    if (const auto* reward = event.dataAs<tagTask_Reward_Info>()) showPopReward(*reward);
}

void TaskLayer::switchTab(TAB_TAG tab, bool reload) {
    // exchange() stores the new tab while comparing the old one, because showsDaily() and
    // shownPage() below read tab_. A tap on the tab already shown ends here and leaves the table
    // as it is.
    if (std::exchange(tab_, tab) == tab) return;
    dailyPage_->setVisible(showsDaily());
    achievementPage_->setVisible(!showsDaily());
    shownPage()->find<Button>(kDailyTab)->setBright(showsDaily());
    shownPage()->find<Button>(kAchievementTab)->setBright(!showsDaily());

    // The tasks are cleared before the new table is made, so that numberOfCellsInTableView()
    // answers 0 until initList() fills the list.
    tasks_.clear();
    if (table_) table_->removeFromParent();
    Node* holder = shownPage()->find(showsDaily() ? "IMG_DailyBase" : "IMG_AchievementBase");
    table_ = TableView::create(this, holder->getContentSize());
    table_->setDelegate(this);
    holder->addChild(table_, 0, "TableView_Tasks");
    if (reload) initList();
}

void TaskLayer::initList() {
    updateTaskFlag();
    updateActive();
    tasks_ = TaskModel::getInstance()->getTaskList(showsDaily() ? TASK_TYPE::Daily : TASK_TYPE::Achievement);
    table_->reloadData();
}

void TaskLayer::updateTaskFlag() {
    const TaskModel* model = TaskModel::getInstance();
    setShown(shownPage()->find(kDailyTab), "IMG_NewTips", model->hasActived(TASK_TYPE::Daily));
    setShown(shownPage()->find(kAchievementTab), "IMG_NewTips", model->hasActived(TASK_TYPE::Achievement));
}

void TaskLayer::updateActive() {
    if (!showsDaily()) return;
    const TaskModel* model = TaskModel::getInstance();
    const int total = model->getTotalActiveness();
    setText(dailyPage_, "Label_ActivePoint", std::to_string(total));
    // With 30 points of 120 the bar stands at 25; past the maximum it stays at 100. Starting with
    // 100.f keeps the division from dropping the fraction.
    dailyPage_->find<LoadingBar>("ProgressBar_Active")
        ->setPercent(std::min(100.f * total / model->getMaxActiveness(), 100.f));

    const std::vector<tagActive_Reward_Param>& boxes = model->getActiveRewardList();
    for (int index = 0; index < TaskModel::kBoxCount; ++index) {
        auto* picture = dailyPage_->find<ImageView>(boxWidget("IMG_ActiveReward", index));
        picture->setVisible(index < std::ssize(boxes));
        // A widget without a box in the table is hidden and skipped, since boxes[index] would run
        // past the end.
        if (!picture->isVisible()) continue;
        setText(picture, boxWidget("Label_NeedPoint", index), std::to_string(boxes[index].activeness));
        picture->loadTexture(ResourceUtils::getTaskImgPath(boxPicture(boxes[index].state)));
        picture->setTouchEnabled(boxes[index].state == BoxState::Openable);
    }
}

void TaskLayer::showPopReward(const tagTask_Reward_Info& reward) {
    const auto amounts = reward.amountTexts();
    addChild(LayerGetElement::create({.items = {amounts.begin(), amounts.end()}}), kRewardPopZ);
}

Size TaskLayer::cellSizeForTable(TableView*) {
    return UITaskNode::TASK_CELL_SIZE;
}

TableViewCell* TaskLayer::tableCellAtIndex(TableView* table, int index) {
    // A reused cell still holds the row of an earlier task, so that row is refilled rather than
    // made again. tasks_ must match the table's last reload, as at() throws for an index past its
    // end.
    if (TableViewCell* cell = table->dequeueCell()) {
        if (auto* row = cell->getChildByName<UITaskNode>(TASK_NODE_NAME)) row->updateFromParam(tasks_.at(index));
        return cell;
    }
    TableViewCell* cell = TableViewCell::create();
    if (UITaskNode* row = UITaskNode::create(tasks_.at(index))) {
        row->setAnchorPoint(anchor::kCenter);
        row->setPosition(UITaskNode::TASK_CELL_SIZE.center());
        cell->addChild(row, 0, TASK_NODE_NAME);
    }
    return cell;
}

} // namespace orvane
