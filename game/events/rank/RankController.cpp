/*
 * Sends the request for one ranking and, when a message with the ranking id arrives, passes its
 * data to RankModel if accept() yields a reply.
 */
#include "game/events/rank/RankController.h"

namespace orvane {

void RankController::sendRefreshMessage(RANK_AS_TYPE type, RANK_FILTER_TYPE classify) {
    send(msg::Ranking, {{"type", type}, {"classify", classify}});
}

void RankController::onRecvMessage(int id, const char* json) {
    if (id == msg::Ranking) processData(json);
}

void RankController::processData(const char* json) {
    if (const Reply reply = accept(json)) RankModel::getInstance()->updateData(reply.data());
}

} // namespace orvane
