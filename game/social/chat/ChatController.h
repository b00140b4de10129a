#pragma once

#include "game/framework/Controller.h"
#include "game/framework/utils/Observable.h"
#include "game/social/chat/ChatStore.h"

namespace orvane {

class IChatView {
public:
    // A line has been pushed and waits in FriendModel.
    virtual void onRecvChatMessage() = 0;

protected:
    ~IChatView() = default;
};

class INoticeView {
public:
    virtual void onRecvNoticeMessage() = 0;

protected:
    ~INoticeView() = default;
};

// Sends the player's chat lines and stores those that the server pushes. It tells one view of each kind, which takes
// itself off before it dies; without a chat view it tells its observers. Lives until logout.
class ChatController : public Controller<ChatController, Lifetime::Player>, public Observable {
public:
    void onSetView(IChatView* view) { view_ = view; }
    void onRemoveView() { view_ = nullptr; }
    void onSetNoticeView(INoticeView* view) { noticeView_ = view; }
    void onRemoveNoticeView() { noticeView_ = nullptr; }

    // The line shows when the server pushes it back.
    void onSendMessage(const std::string& text, const std::string& area, CHAT_CHANNEL_TYPE channel, int friendId);
    void onRecvMessage(int id, const char* json) override;

    // For system notices, which no message of the protocol carries.
    void processNoticeMessageData(const char* json);
    void processPlayerMessageData(const char* json);

    // The server's time at the last push.
    std::int64_t getLastChatTime() const { return lastChatTime_; }

private:
    void processSCPushMessageData(const char* json);
    void processSCSendMessageData(const char* json) { accept(json); }

    IChatView* view_ = nullptr;
    INoticeView* noticeView_ = nullptr;
    std::int64_t lastChatTime_ = 0;
};

} // namespace orvane
