#pragma once

#include "game/framework/Controller.h"

#include <map>
#include <vector>

namespace orvane {

// Sends the friend requests and hands the replies, and the push of a new message, to FriendModel.
class FriendController : public Controller<FriendController> {
public:
    void onGetFriendsInfoList();
    void onSearchFriend(const std::string& nickName);
    void onApplyFriend(const std::string& note, int characterId);
    void onApplyFriendResult(bool accepted, int characterId);
    void onDeleteFriend(const std::vector<int>& characterIds);
    // A like or a gift, with amounts by template id.
    void onSendUpOrGifts(int type, int characterId, const std::map<int, int>& items);
    void onGetMessagesInfo();
    void onSetMessageReaded(const std::vector<int>& ids);
    void onOneKeyGetGifts(const std::vector<int>& ids);

    void onRecvMessage(int id, const char* json) override;

private:
    static void sendIds(int messageId, const char* key, const std::vector<int>& ids);

    void processGetFriendsInfoData(const char* json);
    void processSearchFriendData(const char* json);
    void processApplyFriendData(const char* json);
    void processApplyFriendResultData(const char* json);
    void processDeleteFriendData(const char* json);
    void processSendUpOrGiftsData(const char* json);
    void processGetMessagesListData(const char* json);
    void processSetMessageReadedData(const char* json);
    void processOneKeyGetGiftsData(const char* json);
    void processTuiSongData(const char* json);
};

} // namespace orvane
