#pragma once

#include "game/events/activity/ActivityRecords.h"
#include "game/framework/Controller.h"

namespace orvane {

// Sends the activity requests and hands the replies to ActivityModel.
class ActivityController : public Controller<ActivityController> {
public:
    void actDataInfoListReq();
    void actSelfDataInfoReq();
    // Claims an entry or buys a discounted one; the other buttons send nothing.
    void actEventDataReq(int entryNumber, int activityId, ACTIVITY_BUTTON_EVENT event);
    // Buys the growth fund.
    void actPlanEventReq(int activityId, ACTIVITY_BUTTON_EVENT = ACTIVITY_BUTTON_EVENT::BuyFund);

    void onRecvMessage(int id, const char* json) override;
    void processBuyGiftEventData(const char* json) { accept(json); }

private:
    void processPushEventData(const char* json);
    void processGetDataInfo(const char* json);
    void processGetSelfData(const char* json);
    void processGetEventData(const char* json);
    void processOffSaleEventData(const char* json);
    void processBuyPlanEventData(const char* json);
};

} // namespace orvane
