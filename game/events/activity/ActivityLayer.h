#pragma once

#include "game/events/activity/ActivityRecords.h"
#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

// The activities screen: a strip with an icon for each current activity, and below it the chosen one's panel, redrawn
// from ActivityModel at every change. The HUD owns it.
class ActivityLayer : public TransLayer, public Observer, public TimeLocalListener {
public:
    static ActivityLayer* create() { return make<ActivityLayer>(); }

    bool init() override;
    void updateSelf(const ObserverEvent& event) override;
    void timeTick(int elapsedSeconds) override;

    // "1天01:01:01"
    static std::string formatTime(int seconds);

private:
    // ActivityLayer.cpp: the strip, the choice, the count-down and the reward pop-up.
    void initMainUI();
    void initActivityIcon();
    Widget* getActivityIcon(const ACTIVITY_DATA_INFO& activity);
    void btnAdvanceClick(int activityId);
    void updateActivityIcon();
    void scrollToShownIcon();
    void updataCurActFunc(int activityId, bool toTop = false);
    void showLastReward();
    void openUITimer(double end, Text* label);
    void closeUITimer();
    int secondsLeft() const;

    // ActivityPanels.cpp: the five panels.
    void stylePanels();
    void hidePanels();
    void updataBagDataFunc(const ACTIVITY_DATA_INFO& activity, bool toTop);
    void updataForvDataList(Node* panel, const ACTIVITY_DATA_INFO& activity);
    void updataTimeDataList(Node* panel, const ACTIVITY_DATA_INFO& activity);
    void updataGiftDataList(Node* panel, const ACTIVITY_DATA_INFO& activity);
    void updataOffSaleDataList(Node* panel, const ACTIVITY_DATA_INFO& activity);
    void updataPlanDataList(Node* panel, const ACTIVITY_DATA_INFO& activity);
    void updataRewardDataListFunc(ListView* list, const ACTIVITY_DATA_INFO& activity, bool toTop);
    void showCountDown(Node* panel, std::string_view caption, std::string_view label, double end);
    std::function<void(int, ACTIVITY_BUTTON_EVENT)> notifier();
    void btnAdvanceNotify(int entryNumber, ACTIVITY_BUTTON_EVENT event);
    void btnGoJudgeFunc();

    ListView* strip_ = nullptr;
    int shownId_ = 0;           // 0 until one is chosen
    Text* countDown_ = nullptr; // null while none runs
};

} // namespace orvane
