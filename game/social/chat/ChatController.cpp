/*
 * Sends chat lines and turns the server's JSON into messages and notices in FriendModel. Data is
 * stored first and the views are told afterwards, so a view can read the model as soon as it is
 * called. Chat pushes are parsed directly, whereas notices and player messages pass through accept
 * and are dropped if it refuses them.
 */
#include "game/social/chat/ChatController.h"

#include "game/framework/utils/JsonText.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/social/friend/FriendModel.h"

namespace orvane {
namespace {

constexpr int kBecameVip = 1;

// In the markup of SimpleRichText.
std::string congratulation(JsonView who) {
    // Bars separate the pieces, and a colour with two colons leads a coloured one. For nickname
    // Ann and level 3 the result is 恭喜|0xf5fe00::Ann|成为尊贵的|0xf5fe00::VIP3!
    return "恭喜|0xf5fe00::" + who["nickname"].asString() + "|成为尊贵的|0xf5fe00::VIP" +
           std::to_string(who["viplevel"].asInt()) + "!";
}

} // namespace

void ChatController::onSendMessage(const std::string& text, const std::string& area, CHAT_CHANNEL_TYPE channel,
                                   int friendId) {
    send(msg::ChatSend, {{"msg", text}, {"area", area}, {"msgtype", channel}, {"friendId", friendId}});
}

// Ids other than these two fall through without effect.
void ChatController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::ChatLine: return processSCPushMessageData(json);
    case msg::ChatSend: return processSCSendMessageData(json);
    }
}

void ChatController::processSCPushMessageData(const char* json) {
    // Text that does not parse becomes a null value, so the reads below need no branch of their
    // own.
    const Json::Value root = parseJson(json).value_or(Json::Value());
    const JsonView push(root); // it has no envelope
    const int fromId = push["fromid"].asInt();
    const auto channel = push["chattype"].asEnum<CHAT_CHANNEL_TYPE>();
    const std::string content = push["content"].asString();
    const std::string nickName = push["nickName"].asString();
    // A push needs a sender, a content and a name. The check stands before the time stamp, so a
    // rejected push leaves lastChatTime_ alone and notifies nobody.
    if (fromId == 0 || content.empty() || nickName.empty()) return;

    lastChatTime_ = LocalTimer::getInstance()->getCurServerTime();
    const int vipLevel = push["vipLevel"].asInt();
    const std::string area = push["area"].asString();
    if (channel == CHAT_CHANNEL_TYPE::World)
        FriendModel::getInstance()->addWorldChatMessage(fromId, vipLevel, channel, area, content, nickName, false);
    else if (channel == CHAT_CHANNEL_TYPE::Area)
        FriendModel::getInstance()->addRegionalChatMessage(fromId, vipLevel, channel, area, content, nickName, false);

    // An attached view is told directly and the observers are notified only when there is none, so
    // one push never does both.
    if (view_)
        view_->onRecvChatMessage();
    else
        notifyObservers(nullptr);
}

void ChatController::processNoticeMessageData(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    // Each notice keeps its own id, period and repeat interval from the server, and the view hears
    // once after the whole list is stored.
    for (JsonView notice : reply.data()["noticeList"])
        FriendModel::getInstance()->addSysNotice(
            notice["id"].asInt(), SysNotice::FromServer, notice["repMinute"].asInt(), notice["starttime"].asInt64(),
            notice["endtime"].asInt64(), notice["title"].asString(), notice["content"].asString());
    if (noticeView_) noticeView_->onRecvNoticeMessage();
}

void ChatController::processPlayerMessageData(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    const JsonView data = reply.data();
    // A congratulation carries no id or period of its own, so zeros are passed and the kind tells
    // it from a server notice. msgstr is read only for kBecameVip.
    FriendModel::getInstance()->addSysNotice(0, SysNotice::VipCongratulation, data["repMinute"].asInt(), 0, 0, "",
                                             data["msgtype"].asInt() == kBecameVip ? congratulation(data["msgstr"])
                                                                                   : "");
    if (noticeView_) noticeView_->onRecvNoticeMessage();
}

} // namespace orvane
