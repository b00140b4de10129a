/*
 * Runs the strip of icons, the choice of one activity and the count-down that its panel starts.
 * The first build, a tap and the model's notices all lead to updataCurActFunc, which stops the old
 * count-down, hides the panels, settles which activity is shown and has its panel drawn. shownId_
 * carries the choice from one redraw to the next. When the count-down runs out, the screen has the
 * model remove the activity, and the model's notice brings the next redraw.
 */
#include "game/events/activity/ActivityLayer.h"

#include "game/commerce/charge/ChargeModel.h"
#include "game/events/activity/ActivityController.h"
#include "game/events/activity/ActivityModel.h"
#include "game/events/activity/ActivityWidgets.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/LayerGetElement.h"
#include "game/framework/utils/TimeFormat.h"

namespace orvane {
namespace {

constexpr int kRewardPopZ = 20;
constexpr TextStyle kIconName{font::Body, 22, colors::kWhite, Outline{}};

const ActivityModel::Activities& currentActivities() {
    return ActivityModel::getInstance()->getActDataInfoListCur();
}

tagElementInfo getElementInfoFunc(const ACTIVITY_REWARD_TEMP& reward) {
    // Searches the entries the model holds now, so a reward of an activity already removed gives
    // an empty result.
    for (const ACTIVITY_REWARD_DATA_INFO& entry : ActivityModel::getInstance()->getRewardPropList(reward.activity_Id))
        if (entry.activity_Num == reward.activity_Num) return tagElementInfo::of(entry.rewardProps);
    return {};
}

} // namespace

bool ActivityLayer::init() {
    if (!TransLayer::init()) return false;
    initMainUI();
    // Everything after this uses the strip without a null check, so a layout that lacks it makes
    // the creation fail.
    if (!strip_) return false;
    initActivityIcon();
    updataCurActFunc(shownId_);
    observe<ActivityModel, ChargeModel>();
    return true;
}

void ActivityLayer::initMainUI() {
    Widget* root = addLayout(this, "UI_ACTIVITY/UI_ACTIVITY");
    root->setContentSize(visibleSize());
    root->setPosition(visibleOrigin());
    strip_ = find<ListView>("ListView");
    onTap(this, "Btn_Close", [this] { removeNextFrame(this); });
    stylePanels();
}

void ActivityLayer::updateSelf(const ObserverEvent& event) {
    // A finished payment redraws nothing by itself. It asks for the progress, and the redraw
    // follows with ProgressLoaded.
    if (event.is(ChargeModel::getInstance(), CHARGE_OBS_TYPE::PayDone))
        ActivityController::getInstance()->actSelfDataInfoReq();
    if (event.sender != ActivityModel::getInstance()) return;

    using enum ACTIVITY_EVENT_TYPE;
    const auto type = event.typeAs<ACTIVITY_EVENT_TYPE>();
    // Only these notices rebuild the icons. It has to happen before updataCurActFunc, which sets
    // the chosen look and the red mark on the icons in the strip.
    if (type == ListLoaded || type == Started || type == Ended) initActivityIcon();
    updataCurActFunc(shownId_);
    if (type == Started) scrollToShownIcon();
    if (type == RewardClaimed || type == DiscountBought) showLastReward();
}

// --- The strip ---

void ActivityLayer::initActivityIcon() {
    strip_->removeAllItems();
    for (const ACTIVITY_DATA_INFO& activity : currentActivities())
        strip_->pushBackItem(getActivityIcon(activity));
}

Widget* ActivityLayer::getActivityIcon(const ACTIVITY_DATA_INFO& activity) {
    Widget* icon = loadLayout("UI_ACTIVITY/UI_ICON");
    icon->setTag(activity.activityId);
    styleText(icon, "Lab_Name", kIconName, activity.actName);
    if (auto* button = icon->find<Button>("Btn_Icon")) {
        iconAddPicFunc(button, activity.iconRes);
        // The id is captured by value, because `activity` refers into a list that the model
        // rewrites.
        onTap(button, [this, id = activity.activityId] { btnAdvanceClick(id); });
    }
    return icon;
}

void ActivityLayer::btnAdvanceClick(int activityId) {
    updataCurActFunc(activityId, true);
}

// The disabled picture marks the chosen icon.
void ActivityLayer::updateActivityIcon() {
    for (Widget* icon : strip_->getItems()) {
        setUsable(icon->find<Button>("Btn_Icon"), icon->getTag() != shownId_);
        setShown(icon, "Img_Red", ActivityModel::getInstance()->isHaveRewardCanGet(icon->getTag()));
    }
}

void ActivityLayer::scrollToShownIcon() {
    const std::vector<Widget*>& icons = strip_->getItems();
    // Fewer than two icons need no scrolling, and a single one would make the divisor below zero.
    if (icons.size() < 2) return;
    const auto place = std::ranges::find(icons, shownId_, &Widget::getTag) - icons.begin();
    strip_->refreshView();
    // With five icons and the third one shown, place is 2 and the jump goes to 100 * 2 / 4 = 50
    // percent.
    strip_->jumpToPercent(100.f * static_cast<float>(place) / static_cast<float>(icons.size() - 1));
}

// An activity that is not current, 0 among them, stands for the first.
void ActivityLayer::updataCurActFunc(int activityId, bool toTop) {
    // Comes first because the old label may sit on a panel about to be hidden; the panel drawn
    // below starts its own count-down if it has one.
    closeUITimer();
    hidePanels();
    const ActivityModel::Activities& activities = currentActivities();
    if (activities.empty()) return;

    auto shown = std::ranges::find(activities, activityId, &ACTIVITY_DATA_INFO::activityId);
    if (shown == activities.end()) shown = activities.begin();
    shownId_ = shown->activityId;
    updateActivityIcon();
    updataBagDataFunc(*shown, toTop);
}

void ActivityLayer::showLastReward() {
    addChild(LayerGetElement::create(getElementInfoFunc(ActivityModel::getInstance()->getLastReward())), kRewardPopZ);
}

// --- The count-down ---

void ActivityLayer::openUITimer(double end, Text* label) {
    // Label and end are set before the listener is added, since timeTick writes to the label
    // without checking it for null.
    countDown_ = label;
    endTime = static_cast<std::int64_t>(end);
    LocalTimer::getInstance()->addLocalTimerListener(this);
    countDown_->setString(formatTime(std::max(secondsLeft(), 0)));
}

void ActivityLayer::closeUITimer() {
    LocalTimer::getInstance()->removeLocalTimerListener(this);
    countDown_ = nullptr;
}

// One tick early, however long the last tick was: the clock stops calling once the end has passed.
int ActivityLayer::secondsLeft() const {
    // With an end of 1000 and a clock at 990 this gives 9.
    return static_cast<int>(endTime - LocalTimer::getInstance()->getCurServerTime() - 1);
}

void ActivityLayer::timeTick(int) {
    if (secondsLeft() > 0) return countDown_->setString(formatTime(secondsLeft()));
    closeUITimer();
    // The choice is back to 0 before the model sends Ended, so the redraw falls to the first
    // activity that remains.
    ActivityModel::getInstance()->updateActInfoFunc(std::exchange(shownId_, 0));
}

std::string ActivityLayer::formatTime(int seconds) {
    // 90061 seconds are one day and a rest of 3661, shown as 1天01:01:01.
    return std::to_string(seconds / kSecondsPerDay) + "天" + formatTimeH(seconds % kSecondsPerDay);
}

} // namespace orvane
