#pragma once

#include "engine/ui/TableView.h"
#include "game/events/task/TaskParam.h"
#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

// The task screen: daily tasks with the activeness boxes on one tab, achievements on the other. Each tab has a whole
// layout of its own. The HUD's screen holder owns it.
class TaskLayer : public TransLayer, public Observer, public TableViewDataSource, public TableViewDelegate {
public:
    enum class TAB_TAG { None, Daily, Achievements };

    static TaskLayer* create() { return make<TaskLayer>(); }

    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

    Size cellSizeForTable(TableView*) override;
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(tasks_.size()); }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    // The tasks take their own taps, and scrolling needs nothing of the screen.
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(TableView*) override {}

private:
    void initUI();
    static void onRewardBoxClicked(int index);
    void switchTab(TAB_TAG tab, bool reload);
    void initList();
    void updateTaskFlag();
    void updateActive();
    void showPopReward(const tagTask_Reward_Info& reward);
    static void dispose();

    bool showsDaily() const { return tab_ == TAB_TAG::Daily; }
    Widget* shownPage() const { return showsDaily() ? dailyPage_ : achievementPage_; }

    Widget* dailyPage_ = nullptr;
    Widget* achievementPage_ = nullptr;
    TAB_TAG tab_ = TAB_TAG::None;
    TableView* table_ = nullptr;
    std::vector<TaskParam*> tasks_; // borrowed from the model, which outlives the main scene's screens
};

} // namespace orvane
