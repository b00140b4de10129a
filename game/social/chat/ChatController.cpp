#include "game/social/chat/ChatController.h"

#include "game/framework/utils/JsonText.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/social/friend/FriendModel.h"

namespace orvane {
namespace {

constexpr int kBecameVip = 1;

// In the markup of SimpleRichText.
std::string congratulation(JsonView who) {
    return "恭喜|0xf5fe00::" + who["nickname"].asString() + "|成为尊贵的|0xf5fe00::VIP" +
           std::to_string(who["viplevel"].asInt()) + "!";
}

} // namespace

void ChatController::onSendMessage(const std::string& text, const std::string& area, CHAT_CHANNEL_TYPE channel,
                                   int friendId) {
    send(msg::ChatSend, {{"msg", text}, {"area", area}, {"msgtype", channel}, {"friendId", friendId}});
}

void ChatController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::ChatLine: return processSCPushMessageData(json);
    case msg::ChatSend: return processSCSendMessageData(json);
    }
}

void ChatController::processSCPushMessageData(const char* json) {
    const Json::Value root = parseJson(json).value_or(Json::Value());
    const JsonView push(root); // it has no envelope
    CHAT_CONTENT line{.fromId = push["fromid"].asInt(),
                      .vipLevel = push["vipLevel"].asInt(),
                      .chatType = push["chattype"].asEnum<CHAT_CHANNEL_TYPE>(),
                      .area = push["area"].asString(),
                      .content = push["content"].asString(),
                      .nickName = push["nickName"].asString()};
    if (line.fromId == 0 || line.content.empty() || line.nickName.empty()) return;

    lastChatTime_ = LocalTimer::getInstance()->getCurServerTime();
    if (line.chatType == CHAT_CHANNEL_TYPE::World)
        FriendModel::getInstance()->addWorldChatMessage(std::move(line));
    else if (line.chatType == CHAT_CHANNEL_TYPE::Area)
        FriendModel::getInstance()->addRegionalChatMessage(std::move(line));

    if (view_)
        view_->onRecvChatMessage();
    else
        notifyObservers(nullptr);
}

void ChatController::processNoticeMessageData(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    for (JsonView notice : reply.data()["noticeList"])
        FriendModel::getInstance()->addSysNotice({.id = notice["id"].asInt(),
                                                  .type = SysNotice::FromServer,
                                                  .repMinute = notice["repMinute"].asInt(),
                                                  .startTime = notice["starttime"].asInt64(),
                                                  .endTime = notice["endtime"].asInt64(),
                                                  .title = notice["title"].asString(),
                                                  .content = notice["content"].asString()});
    if (noticeView_) noticeView_->onRecvNoticeMessage();
}

void ChatController::processPlayerMessageData(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    const JsonView data = reply.data();
    FriendModel::getInstance()->addSysNotice(
        {.type = SysNotice::VipCongratulation,
         .repMinute = data["repMinute"].asInt(),
         .content = data["msgtype"].asInt() == kBecameVip ? congratulation(data["msgstr"]) : ""});
    if (noticeView_) noticeView_->onRecvNoticeMessage();
}

} // namespace orvane
