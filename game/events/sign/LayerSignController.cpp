/*
 * Sends the two sign-in requests and routes each reply by its message id to LayerSignModel,
 * dropping any that accept() turns down.
 */
#include "game/events/sign/LayerSignController.h"

#include "game/events/sign/LayerSignModel.h"
#include "game/player/MainModel.h"

namespace orvane {

void LayerSignController::sendGetSignList() {
    send(msg::SignInfo);
}

void LayerSignController::sendSignRecvice(int signId, SignType signType) {
    send(msg::SignClaim, {{"signId", signId}, {"signType", signType}});
}

void LayerSignController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::SignInfo: return parseSignList(json);
    case msg::SignClaim: return parseSignRecvice(json);
    }
}

void LayerSignController::parseSignList(const char* json) {
    if (const Reply reply = accept(json)) LayerSignModel::getInstance()->parseSignListData(reply.data());
}

void LayerSignController::parseSignRecvice(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    // The player's data goes in first, so that it is already current when parseSignGetData() sends
    // its Signed event to the observers.
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], true);
    LayerSignModel::getInstance()->parseSignGetData(reply.data());
}

} // namespace orvane
