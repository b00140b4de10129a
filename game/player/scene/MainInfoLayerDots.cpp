// What the other features' models show on the HUD: red dots, and the buttons that come and go.
#include "game/account/ads/ADManager.h"
#include "game/commerce/cards/CardModel.h"
#include "game/commerce/charge/ChargeController.h"
#include "game/commerce/charge/ChargeModel.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/gems/GemModel.h"
#include "game/events/activity/ActivityModel.h"
#include "game/events/sign/LayerSignController.h"
#include "game/events/sign/LayerSignModel.h"
#include "game/events/task/TaskController.h"
#include "game/events/task/TaskModel.h"
#include "game/framework/Screen.h"
#include "game/player/scene/MainInfoLayer.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/mail/MailController.h"
#include "game/social/mail/MailModel.h"

namespace orvane {
namespace {

// Compares addresses only: the sender is recognised by being the singleton itself, not by its type
// or content.
template <class Sender>
bool isFrom(const ObserverEvent& event) {
    return event.sender == Sender::getInstance();
}

} // namespace

// Each model named here needs its branch in onFeatureEvent, or its events arrive and do nothing.
void MainInfoLayer::observeFeatures() {
    observe<MailModel, TaskModel, CardModel, EquipModel, GemModel, LayerSignModel, ChargeModel, ActivityModel,
            FriendModel, ADManager>();
}

// Mail and the sign-in list are requested only while their models are not loaded, whereas the task
// list and the first-charge state are requested on every run. onEnter schedules this under one
// key, so it runs after the flags there have been set.
void MainInfoLayer::sendStartUpRequests() {
    if (!MailModel::getInstance()->isLoaded()) MailController::getInstance()->onGetMails();
    TaskController::getInstance()->sendGetTaskListMsg();
    if (!LayerSignModel::getInstance()->isLoaded()) LayerSignController::getInstance()->sendGetSignList();
    ChargeController::getInstance()->sendGetFCInfoMsg();
    ADManager::getInstance()->handleADConfig();
}

// The first matching sender ends the dispatch, so an event reaches one handler at most. The
// setters take nothing from the event: they read the model's present state anew, which makes
// repeated events harmless.
void MainInfoLayer::onFeatureEvent(const ObserverEvent& event) {
    if (isFrom<TaskModel>(event)) return setTaskFlag();
    if (isFrom<EquipModel>(event)) return onEquipEvent(event);
    if (isFrom<CardModel>(event)) return setCardFlag();
    if (isFrom<GemModel>(event)) return setRoleFlag();
    if (isFrom<MailModel>(event)) return setMailFlag();
    if (isFrom<LayerSignModel>(event)) return setSignFlag();
    if (isFrom<ChargeModel>(event)) return setFirstChargeBtn();
    if (isFrom<ActivityModel>(event)) return setActFlag();
    if (isFrom<FriendModel>(event)) return setFriFlag();
    if (isFrom<ADManager>(event)) return onAdEvent(event);
}

// The event type decides which dots are stale. ToolsUpdated refreshes both the Equipment and the
// Heroes dot, NewFlagsCleared only the Equipment dot, and any other type only the Heroes dot.
void MainInfoLayer::onEquipEvent(const ObserverEvent& event) {
    using enum EQUIP_OBSERVER_TYPE;
    const auto type = event.typeAs<EQUIP_OBSERVER_TYPE>();
    if (type == ToolsUpdated || type == NewFlagsCleared) setEquipFlag();
    if (type != NewFlagsCleared) setRoleFlag();
}

// Without a result, or with a failed one, the video button keeps its present state. After a
// success it is shown for PreloadEnded and hidden for every other event type, so it goes away
// again until the next preload ends.
void MainInfoLayer::onAdEvent(const ObserverEvent& event) {
    const AdResult* result = event.dataAs<AdResult>();
    if (result && result->succeeded) setShown(root_, "Btn_Video", event.typeAs<AD_EVENT>() == AD_EVENT::PreloadEnded);
}

// Toolbar dots were looked up once by addToolbarItem and are reached through the entry. The
// overload below is for side buttons, which have no entry and are looked up by name on each call.
void MainInfoLayer::showDot(TOOLBAR_ITEM_TAG tag, bool shown) {
    if (const tag_ToolBarBottomItem* item = getItembyType(tag)) item->dot->setVisible(shown);
}

void MainInfoLayer::showDot(std::string_view buttonName, bool shown) {
    setShown(root_->getChildByName(buttonName), "IMG_Dian", shown);
}

// Two models share this dot, so events from either lead here and both are asked each time. Asking
// only the sender would put out a dot that the other model still needs.
void MainInfoLayer::setRoleFlag() {
    showDot(TOOLBAR_ITEM_TAG::Heroes, GemModel::getInstance()->hasActived() || EquipModel::getInstance()->hasChange());
}

void MainInfoLayer::setCardFlag() {
    showDot(TOOLBAR_ITEM_TAG::Cards, CardModel::getInstance()->hasActived());
}

void MainInfoLayer::setEquipFlag() {
    showDot(TOOLBAR_ITEM_TAG::Equipment, EquipModel::getInstance()->hasActived());
}

void MainInfoLayer::setTaskFlag() {
    showDot(TOOLBAR_ITEM_TAG::Tasks, TaskModel::getInstance()->hasActived(TASK_TYPE::Any));
}

void MainInfoLayer::setFriFlag() {
    showDot(TOOLBAR_ITEM_TAG::Social, FriendModel::getInstance()->hasActived());
}

void MainInfoLayer::setMailFlag() {
    showDot("Button_Mail", MailModel::getInstance()->hasActived());
}

void MainInfoLayer::setSignFlag() {
    showDot("Button_Sign", LayerSignModel::getInstance()->hasActived());
}

// The button and its dot follow separate conditions: whether there is an activity to show, and
// whether one wants attention.
void MainInfoLayer::setActFlag() {
    setShown(root_, "Btn_Activity", ActivityModel::getInstance()->isActExit());
    showDot("Btn_Activity", ActivityModel::getInstance()->hasActived());
}

// Every state but RewardTaken keeps the button, so it goes only once the reward has been taken.
void MainInfoLayer::setFirstChargeBtn() {
    setShown(root_, "Btn_First", ChargeModel::getInstance()->getFirstChargeState() != FirstChargeState::RewardTaken);
}

} // namespace orvane
