/*
 * Sends form requests to the account server and follows each one to a reply or a final failure.
 * sendMessage() files the request in pending_ under its message id and posts it; the id travels as
 * the tag and leads onHttpResponse() back to the record. A failed post is repeated from that
 * record until its tries run out, and giveUp() then reports the failure; a reply goes on to
 * recvMessage().
 */
#include "game/framework/net/HttpCommunicator.h"

#include "engine/io/HttpClient.h"
#include "game/framework/net/ICommListener.h"
#include "game/framework/ui/LayerWaiting.h"
#include "game/framework/utils/StringFormat.h"
#include "game/framework/utils/SystemUtils.h"

namespace orvane {
namespace {

// Counts the first post too: tries starts at 1, so the first and second failures post again and
// the third gives up.
constexpr int kMaxTries = 3;

} // namespace

HttpCommunicator::~HttpCommunicator() {
    HttpClient::shutdown();
}

void HttpCommunicator::sendMessage(int id, const char* json, const char* url, bool showWaiting) {
    if (showWaiting) LayerWaiting::showWaiting();
    // The central server reads the JSON as it stands, so it is not percent-encoded.
    const HTTPRequestMessage request{url, std::string("data=") + json};
    pending_.emplace(id, request);
    post(id, request);
}

void HttpCommunicator::sendHttpLoginMsg(int id, const char* json) {
    // sendMessage() copies the address into the request, so the pointer need only last for this
    // call.
    sendMessage(id, json, SystemUtils::getLOGIN_SERVER_URL().c_str(), true);
}

void HttpCommunicator::sendHttpRegisterMsg(int id, const char* json) {
    sendMessage(id, json, SystemUtils::getREGISTER_URL().c_str(), true);
}

void HttpCommunicator::sendHttpTryGameMsg(int id, const char* json) {
    sendMessage(id, json, SystemUtils::getTRY_GAME_URL().c_str(), true);
}

void HttpCommunicator::sendHttpModifyPwdMsg(int id, const char* json) {
    sendMessage(id, json, SystemUtils::getMODIFY_PWD_URL().c_str(), true);
}

void HttpCommunicator::sendHttpAtivateMsg(int id, const char* json) {
    sendMessage(id, json, SystemUtils::getACTIVATE_URL().c_str(), true);
}

void HttpCommunicator::sendGetZoneListMsg(int id, const char* json) {
    sendMessage(id, json, SystemUtils::getZONE_LIST_URL().c_str(), true);
}

bool HttpCommunicator::isBusy() const {
    return !HttpClient::idle();
}

void HttpCommunicator::post(int id, const HTTPRequestMessage& request) {
    // The callback holds this, so the communicator must still exist when it runs.
    HttpClient::send({request.url, request.body, std::to_string(id)},
                     [this](const HttpResponse& response) { onHttpResponse(response); });
}

void HttpCommunicator::onHttpResponse(const HttpResponse& response) {
    const int id = StringFormat::toInt(response.tag);
    if (const auto record = pending_.find(id); record != pending_.end() && !response.succeeded) {
        HTTPRequestMessage& request = record->second;
        if (request.tries >= kMaxTries) return giveUp(id);
        ++request.tries;
        return post(id, request);
    }
    // The record goes before the reply is handed on, so a request sent with the same id from then
    // on starts afresh.
    pending_.erase(id);
    LayerWaiting::hideWaiting();
    recvMessage(id, response.body.c_str());
}

void HttpCommunicator::giveUp(int id) {
    pending_.erase(id);
    onNetworkStateChanged(enLocalState::HttpFailed, "");
    LayerWaiting::hideWaiting();
}

} // namespace orvane
