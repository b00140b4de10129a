#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

namespace orvane {

enum class CHAT_CHANNEL_TYPE { World = 1, Area };

// Where a line is drawn, which decides how wide it may be.
enum class CHAT_MESSAGE_CONTENT { Panel, Ticker };

constexpr float kChatFontSize = 24;
constexpr float kChatRowHeight = 35;

constexpr float chatLineWidth(CHAT_MESSAGE_CONTENT place) {
    return place == CHAT_MESSAGE_CONTENT::Panel ? 650 : 570;
}

struct CHAT_CONTENT {
    int fromId = 0;
    int vipLevel = 0;
    CHAT_CHANNEL_TYPE chatType = CHAT_CHANNEL_TYPE::World;
    std::string area;
    std::string content;
    std::string nickName;
    float disHeight = 0;
    int firstLineLength = 0; // the bytes of the content that fit beside the badge and the name
    bool isRead = false;
};

struct SysNotice {
    enum Type { FromServer = 5, VipCongratulation };

    int id = 0;
    int type = 0;
    int repMinute = 0; // below 1, the notice is void
    bool mark = false;
    std::string addTime = {};
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::string title = {};
    std::string content = {};
};

// The chat half of FriendModel: each channel's lines, oldest first, and the system notices. A line waits as unread
// until the chat panel draws it.
class ChatStore {
public:
    using Lines = std::vector<CHAT_CONTENT>;

    // A line from its parts; it waits as unread.
    void addWorldChatMessage(int fromId, int vipLevel, CHAT_CHANNEL_TYPE chatType, const std::string& area,
                             const std::string& content, const std::string& nickName, bool isRead);
    void addRegionalChatMessage(int fromId, int vipLevel, CHAT_CHANNEL_TYPE chatType, const std::string& area,
                                const std::string& content, const std::string& nickName, bool isRead);
    // Measures the line for the ticker and queues it as unread.
    void addWorldChatMessageNode(CHAT_CONTENT line);
    void addRegionalChatMessageNode(CHAT_CONTENT line);

    // Moves the channel's oldest unread line, or all of them, to the shown ones.
    void upDateChatMessages(CHAT_CHANNEL_TYPE type) { show(type, 1); }
    void upDateChatAllMessages(CHAT_CHANNEL_TYPE type) { show(type, channel(type).unread.size()); }

    const Lines& getChatMessageByType(CHAT_CHANNEL_TYPE type) { return channel(type).shown; }
    const Lines& getChatMessageUnReadByType(CHAT_CHANNEL_TYPE type) { return channel(type).unread; }
    int getChatMessageNotReadCount(CHAT_CHANNEL_TYPE type) { return static_cast<int>(channel(type).unread.size()); }

    // The same, for each channel by name.
    void upDateWorldChatMessages() { upDateChatMessages(CHAT_CHANNEL_TYPE::World); }
    void upDateWorldChatAllMessages() { upDateChatAllMessages(CHAT_CHANNEL_TYPE::World); }
    int getWorldChatMessageNotReadCount() { return getChatMessageNotReadCount(CHAT_CHANNEL_TYPE::World); }
    void clearWorldChatMessages() { world_.shown.clear(); }
    void clearWorldChatMessagesNotRead() { world_.unread.clear(); }
    void upDateRegionalChatMessages() { upDateChatMessages(CHAT_CHANNEL_TYPE::Area); }
    void upDateRegionalChatAllMessages() { upDateChatAllMessages(CHAT_CHANNEL_TYPE::Area); }
    int getRegionalChatMessageNotReadCount() { return getChatMessageNotReadCount(CHAT_CHANNEL_TYPE::Area); }
    void clearRegionalChatMessages() { area_.shown.clear(); }
    void clearRegionalChatMessagesNotRead() { area_.unread.clear(); }

    // A notice from its parts, not yet marked.
    void addSysNotice(int id, int type, int repMinute, std::int64_t startTime, std::int64_t endTime,
                      const std::string& title, const std::string& content);
    // Stamps the notice with the device's time and queues it: a congratulation at the back, a server notice at the
    // front. Notices of any other type are dropped.
    void addSysNoticeNode(SysNotice notice);
    // Drops the notices that are not valid now. The first of the rest stays queued; null when there is none.
    const SysNotice* getNextSysNotice();

    // A multiple of the row height. `firstLineLength` is left alone when not even one character fits.
    static float getChatMessageDisHeight(const CHAT_CONTENT& line, int& firstLineLength, CHAT_MESSAGE_CONTENT place);
    static std::string getChatVipIcon(int vipLevel);
    static std::string getArea() { return "shenzhen"; }

    // The clock time, and the date, of "2016-05-03 09:07:00".
    static std::string getCurTime(const std::string& text);
    static bool getCurTime(const std::string& text, int& year, int& month, int& day);
    // Roughly, in days.
    static int cmpTime(const std::tm& from, const std::tm& to);

private:
    struct Channel {
        Lines shown;
        Lines unread;
    };

    Channel& channel(CHAT_CHANNEL_TYPE type) { return type == CHAT_CHANNEL_TYPE::World ? world_ : area_; }
    static void add(Channel& channel, CHAT_CONTENT line);
    static CHAT_CONTENT makeLine(int fromId, int vipLevel, CHAT_CHANNEL_TYPE chatType, const std::string& area,
                                 const std::string& content, const std::string& nickName, bool isRead);
    void show(CHAT_CHANNEL_TYPE type, std::size_t count);

    Channel world_;
    Channel area_;
    std::deque<SysNotice> sysNoticeQueue_;
};

} // namespace orvane
