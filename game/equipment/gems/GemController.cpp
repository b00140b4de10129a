/*
 * Inlay and compose replies take one path, which ends in GemModel's parseInlayData; other ids are
 * ignored.
 */
#include "game/equipment/gems/GemController.h"

#include "game/equipment/gems/GemModel.h"

namespace orvane {

void GemController::sendInlayMessage(const std::array<int, kGemSlotCount>& templateIds) {
    send(msg::GemInlay, {{"inlay", templateIds}});
}

void GemController::sendComposeMessage(int templateId) {
    send(msg::GemCompose, {{"templateId", templateId}});
}

void GemController::onRecvMessage(int id, const char* json) {
    if (id == msg::GemInlay || id == msg::GemCompose) processGemData(json);
}

void GemController::processGemData(const char* json) {
    // A reply that accept turns down tests false here, so the model keeps its data.
    if (const Reply reply = accept(json)) GemModel::getInstance()->parseInlayData(reply.data());
}

} // namespace orvane
