/*
 * Sends the rename and gift code requests and sorts the replies by the same message ids. A reply
 * reaches SetModel only if accept() lets it through; other ids are ignored.
 */
#include "game/account/settings/SetController.h"

#include "game/account/settings/SetModel.h"

namespace orvane {

void SetController::sendChangeNameMessage(const std::string& name) {
    send(msg::Rename, {{"nickName", name}});
}

void SetController::sendExchangeCodeMessage(const std::string& code) {
    send(msg::GiftCode, {{"code", code}});
}

void SetController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::Rename: return processChangeData(json);
    case msg::GiftCode: return processExchangeData(json);
    }
}

void SetController::processChangeData(const char* json) {
    // The reply is named in the condition so that it outlives the parse, which works on the view
    // taken from it.
    if (const Reply reply = accept(json)) SetModel::getInstance()->parseChangeData(reply.data());
}

void SetController::processExchangeData(const char* json) {
    if (const Reply reply = accept(json)) SetModel::getInstance()->parseExchangeData(reply.data());
}

} // namespace orvane
