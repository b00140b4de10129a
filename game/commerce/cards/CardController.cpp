/*
 * Sends a level-up request for a template id and passes the data of the answer, which arrives
 * under the same message id, on to the model.
 */
#include "game/commerce/cards/CardController.h"

#include "game/commerce/cards/CardModel.h"

namespace orvane {

void CardController::cardUpLevelReq(int templateId) {
    send(msg::CardLevelUp, {{"templateId", templateId}});
}

void CardController::onRecvMessage(int id, const char* json) {
    if (id == msg::CardLevelUp) processCardUpLevlRes(json);
}

void CardController::processCardUpLevlRes(const char* json) {
    // Without an accepted reply the model is not touched, so its observers hear nothing.
    if (const Reply reply = accept(json)) CardModel::getInstance()->parseGetCardUpLevel(reply.data());
}

} // namespace orvane
