#pragma once

#include "engine/core/Color.h"
#include "game/framework/Model.h"
#include "game/social/chat/ChatStore.h"

#include <string>
#include <vector>

namespace orvane {

enum class FRIEND_EVENT_TYPE {
    FriendsLoaded,
    GiftSent,
    GiftsCollected,
    MessagesRead,
    MessagesLoaded,
    SearchLoaded,
    ApplicationSent,
    ApplicationAnswered,
    FriendsDeleted,
};

// A friend, or a player found by name.
struct FRIEND_INFO {
    int characterId = 0;
    int vipLevel = 0;
    double totalAtk = 0;
    int intimacy = 0;
    bool isOnline = false;
    bool hasSentUp = false;
    bool isReaded = false;
    int skinType = 0;
    std::string nickname;
    std::string lastLoginDate;
};

enum class FriendMessageType { Like = 3, Gift = 4, Application = 5 };

struct MESSAGE_INFO {
    int fromId = 0;
    std::string nickname;
    std::string content;
    int status = 0;
    FriendMessageType msgType{};
    std::string createTime;
    int itemId = 0;
    int itemCount = 0;
};

// The order of the friend list: who is online first, then the closest.
bool sortHero(const FRIEND_INFO& a, const FRIEND_INFO& b);

// The player's friends, their messages and the last search by name, and the chat's lines. Lives until logout.
class FriendModel : public Model<FriendModel>, public ChatStore {
public:
    // Asks the server for the friends and their messages.
    static void initData();

    void parseGetFriendsInfoData(JsonView data);
    void parseSearchFriendData(JsonView data);
    void parseApplyFriendData(JsonView data);
    void parseApplyFriendResultData(JsonView data);
    void parseDeleteFriendData(JsonView data);
    void parseSendUpAndGiftsData(JsonView data);
    void parseGetMessageList(JsonView data);
    void parseSetMessageReaded(JsonView data);
    void parseOneKeyGetGiftsData(JsonView data);
    void parseTuiSongData(JsonView push);

    const std::vector<FRIEND_INFO>& getFriendList() const { return friendList_; }
    const std::vector<FRIEND_INFO>& getSearchList() const { return searchList_; }
    const std::vector<MESSAGE_INFO>& getMessageList() const { return messageList_; }
    bool isFriend(int characterId) const;
    bool getFriend(int characterId, FRIEND_INFO& out) const;
    // The colour of a name in the chat.
    engine::Color getChatFriendIdColor(int characterId) const;
    // True while an application waits for an answer.
    bool hasActived() const;

    // The replies do not say whom they are about, so the requests leave word here.
    void setDeleteIdList(std::vector<int> characterIds) { deleteIdList_ = std::move(characterIds); }
    void setCurFriendId(int characterId) { curFriendId_ = characterId; }

    bool getfuncIsUp() const { return funcIsUp_; }
    void setfuncIsUp(bool on) { funcIsUp_ = on; }
    bool getfuncIsGifts() const { return funcIsGifts_; }
    void setfuncIsGifts(bool on) { funcIsGifts_ = on; }

private:
    void flagCurFriend(bool FRIEND_INFO::*flag);

    bool funcIsUp_ = false;
    bool funcIsGifts_ = false;
    int curFriendId_ = 0;
    std::vector<int> deleteIdList_;
    std::vector<FRIEND_INFO> friendList_;
    std::vector<MESSAGE_INFO> messageList_;
    std::vector<FRIEND_INFO> searchList_;
};

} // namespace orvane
