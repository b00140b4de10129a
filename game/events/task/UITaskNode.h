#pragma once

#include "engine/ui/Widget.h"
#include "game/events/task/TaskParam.h"
#include "game/framework/Engine.h"

namespace orvane {

// One row of the task screen. Its table cell owns it, and refills it for another task when it scrolls out of view.
class UITaskNode : public Widget {
public:
    static constexpr Size TASK_CELL_SIZE{610, 130};

    static UITaskNode* create(TaskParam* task) { return make<UITaskNode>(task); }
    virtual bool init(TaskParam* task);

    // Null shows the same task again.
    void updateFromParam(TaskParam* task);
    int getTaskId() const { return task_ ? task_->id : -1; }
    // What the task measures, not whether it is a daily one.
    int getTaskType() const { return task_ ? task_->progressKind : -1; }

private:
    void initUI();
    void showProgress();
    void addRewardInfo();
    void onGotoClicked();
    void onReceiveClicked();

    RefPtr<TaskParam> task_;
    ImageView* logo_ = nullptr;
    Text* description_ = nullptr;
    Text* progress_ = nullptr;
    Node* rewards_ = nullptr;
    Widget* goButton_ = nullptr;
    Widget* receiveButton_ = nullptr;
};

} // namespace orvane
