#pragma once

#include "game/events/rank/RankModel.h"
#include "game/framework/Controller.h"

namespace orvane {

// Asks for a ranking and hands the reply to RankModel.
class RankController : public Controller<RankController> {
public:
    void sendRefreshMessage(RANK_AS_TYPE type, RANK_FILTER_TYPE classify);

    void onRecvMessage(int id, const char* json) override;

private:
    void processData(const char* json);
};

} // namespace orvane
