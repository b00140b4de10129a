/*
 * Turns the player's friend actions into socket messages and passes the answers on to FriendModel.
 * The request methods send under a message id, and onRecvMessage uses the same ids to pick the
 * method that unwraps the reply. That method hands the data to the model only if accept yields a
 * Reply that tests true. Some replies are handled from ids kept in FriendModel, so deleting and
 * gifting store those ids there before they send. Screens learn the outcome from the model's
 * events, not from here.
 */
#include "game/social/friend/FriendController.h"

#include "game/social/friend/FriendModel.h"

namespace orvane {

void FriendController::onGetFriendsInfoList() {
    send(msg::FriendList);
}

void FriendController::onSearchFriend(const std::string& nickName) {
    send(msg::FriendSearch, {{"nickName", nickName}});
}

void FriendController::onApplyFriend(const std::string& note, int characterId) {
    send(msg::FriendApply, {{"content", note}, {"characterId", characterId}});
}

void FriendController::onApplyFriendResult(bool accepted, int characterId) {
    // The answer travels as a number: accepting sends flag 1, refusing sends flag 0.
    send(msg::FriendAnswer, {{"flag", accepted ? 1 : 0}, {"characterId", characterId}});
}

void FriendController::onDeleteFriend(const std::vector<int>& characterIds) {
    // Stored before the request goes out, because parseDeleteFriendData ignores the reply's data
    // and erases exactly these ids. Each call replaces the list of the one before.
    FriendModel::getInstance()->setDeleteIdList(characterIds);
    sendIds(msg::FriendDelete, "characterIdList", characterIds);
}

void FriendController::onSendUpOrGifts(int type, int characterId, const std::map<int, int>& items) {
    std::vector<std::string> itemList;
    // Each entry becomes "templateId:amount", so {101: 2, 205: 1} is sent as "101:2", "205:1". The
    // map yields ascending template ids, and an empty map sends an empty list.
    for (const auto& [templateId, amount] : items)
        itemList.push_back(std::to_string(templateId) + ":" + std::to_string(amount));
    // The reply's handler sets hasSentUp on the friend with this id, so it has to be in place
    // before the send.
    FriendModel::getInstance()->setCurFriendId(characterId);
    send(msg::FriendSendGift, {{"type", type}, {"characterId", characterId}, {"itemList", itemList}});
}

void FriendController::onGetMessagesInfo() {
    send(msg::FriendMessages);
}

void FriendController::onSetMessageReaded(const std::vector<int>& ids) {
    sendIds(msg::FriendMarkRead, "idList", ids);
}

void FriendController::onOneKeyGetGifts(const std::vector<int>& ids) {
    sendIds(msg::FriendCollectGifts, "idList", ids);
}

void FriendController::sendIds(int messageId, const char* key, const std::vector<int>& ids) {
    // With no ids the body is the literal text null and a newline, not an object holding an empty
    // array.
    if (ids.empty())
        SocketCommunicator::getInstance()->sendMessage(messageId, "null\n");
    else
        send(messageId, {{key, ids}});
}

void FriendController::onRecvMessage(int id, const char* json) {
    // An id without a case is ignored. FriendMessageArrived is the one case that no request in
    // this class sends.
    switch (id) {
    case msg::FriendList: return processGetFriendsInfoData(json);
    case msg::FriendSearch: return processSearchFriendData(json);
    case msg::FriendApply: return processApplyFriendData(json);
    case msg::FriendAnswer: return processApplyFriendResultData(json);
    case msg::FriendDelete: return processDeleteFriendData(json);
    case msg::FriendSendGift: return processSendUpOrGiftsData(json);
    case msg::FriendMessages: return processGetMessagesListData(json);
    case msg::FriendMarkRead: return processSetMessageReadedData(json);
    case msg::FriendCollectGifts: return processOneKeyGetGiftsData(json);
    case msg::FriendMessageArrived: return processTuiSongData(json);
    }
}

void FriendController::processGetFriendsInfoData(const char* json) {
    // The reply lives until the end of the if statement, so its data stays valid while the model
    // parses it. When it tests false the model keeps its old state and sends no event; the
    // handlers below follow the same pattern.
    if (const Reply reply = accept(json)) FriendModel::getInstance()->parseGetFriendsInfoData(reply.data());
}

void FriendController::processSearchFriendData(const char* json) {
    if (const Reply reply = accept(json)) FriendModel::getInstance()->parseSearchFriendData(reply.data());
}

void FriendController::processApplyFriendData(const char* json) {
    if (const Reply reply = accept(json)) FriendModel::getInstance()->parseApplyFriendData(reply.data());
}

void FriendController::processApplyFriendResultData(const char* json) {
    if (const Reply reply = accept(json)) FriendModel::getInstance()->parseApplyFriendResultData(reply.data());
}

void FriendController::processDeleteFriendData(const char* json) {
    if (const Reply reply = accept(json)) FriendModel::getInstance()->parseDeleteFriendData(reply.data());
}

void FriendController::processSendUpOrGiftsData(const char* json) {
    if (const Reply reply = accept(json)) FriendModel::getInstance()->parseSendUpAndGiftsData(reply.data());
}

void FriendController::processGetMessagesListData(const char* json) {
    if (const Reply reply = accept(json)) FriendModel::getInstance()->parseGetMessageList(reply.data());
}

void FriendController::processSetMessageReadedData(const char* json) {
    if (const Reply reply = accept(json)) FriendModel::getInstance()->parseSetMessageReaded(reply.data());
}

void FriendController::processOneKeyGetGiftsData(const char* json) {
    if (const Reply reply = accept(json)) FriendModel::getInstance()->parseOneKeyGetGiftsData(reply.data());
}

void FriendController::processTuiSongData(const char* json) {
    if (const Reply reply = accept(json)) FriendModel::getInstance()->parseTuiSongData(reply.data());
}

} // namespace orvane
