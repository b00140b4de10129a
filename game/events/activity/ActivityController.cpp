/*
 * Turns calls into server messages and routes the replies by message id to the matching parser in
 * ActivityModel. A reply that accept turns down never reaches the model. Nothing is stored here;
 * the screen learns of a change through the model's notices.
 */
#include "game/events/activity/ActivityController.h"

#include "game/events/activity/ActivityModel.h"

namespace orvane {

void ActivityController::actDataInfoListReq() {
    send(msg::ActivityList);
}

void ActivityController::actSelfDataInfoReq() {
    send(msg::ActivityProgress);
}

// A claim names both the activity and the entry. A discount names the entry alone, and the model
// later works out the activity from the leading digits of that number.
void ActivityController::actEventDataReq(int entryNumber, int activityId, ACTIVITY_BUTTON_EVENT event) {
    if (event == ACTIVITY_BUTTON_EVENT::Claim)
        send(msg::ActivityClaim, {{"activity_Id", activityId}, {"activity_Num", entryNumber}});
    else if (event == ACTIVITY_BUTTON_EVENT::BuyDiscount)
        send(msg::ActivityDiscountBuy, {{"activity_Num", entryNumber}});
}

void ActivityController::actPlanEventReq(int activityId, ACTIVITY_BUTTON_EVENT) {
    send(msg::ActivityFundBuy, {{"activity_Id", activityId}});
}

// An id without a case here is dropped silently.
void ActivityController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::ActivitiesChanged: return processPushEventData(json);
    case msg::ActivityList: return processGetDataInfo(json);
    case msg::ActivityProgress: return processGetSelfData(json);
    case msg::ActivityClaim: return processGetEventData(json);
    case msg::ActivityDiscountBuy: return processOffSaleEventData(json);
    case msg::ActivityFundBuy: return processBuyPlanEventData(json);
    }
}

void ActivityController::processPushEventData(const char* json) {
    // The push serves only as a signal: its content is not read, and the progress is asked for
    // anew. The list of activities is not requested again.
    if (accept(json)) actSelfDataInfoReq();
}

void ActivityController::processGetDataInfo(const char* json) {
    if (const Reply reply = accept(json)) ActivityModel::getInstance()->parseGetActDataList(reply.data());
}

void ActivityController::processGetSelfData(const char* json) {
    if (const Reply reply = accept(json)) ActivityModel::getInstance()->parseGetSelfActDataList(reply.data());
}

void ActivityController::processGetEventData(const char* json) {
    if (const Reply reply = accept(json)) ActivityModel::getInstance()->parseSetSelfGetFunc(reply.data());
}

void ActivityController::processOffSaleEventData(const char* json) {
    if (const Reply reply = accept(json)) ActivityModel::getInstance()->parseSetOffSaleFunc(reply.data());
}

void ActivityController::processBuyPlanEventData(const char* json) {
    if (const Reply reply = accept(json)) ActivityModel::getInstance()->parseSetSelfBuyPlanFunc(reply.data());
}

} // namespace orvane
