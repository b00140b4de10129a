/*
 * Keeps the friends, the search results and the messages as last reported by the server, and tells
 * observers when they change. Parsers fill the lists from reply data, or update them from ids that
 * FriendController stored when it sent the request. Some replies and pushes make the model ask the
 * server again through the controller, so fresh data arrives in a later reply with its own event.
 * The queries at the end read only what has been loaded so far.
 */
#include "game/social/friend/FriendModel.h"

#include "game/account/login/LoginModel.h"
#include "game/framework/utils/StringFormat.h"
#include "game/social/friend/FriendController.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr engine::Color kOwnName{0, 0, 255};
constexpr engine::Color kFriendName{255, 192, 203};
constexpr engine::Color kStrangerName{0, 255, 0};

// Serves both the friend list and the search. hasSentUp and isReaded are not read from the data,
// so they are false again after every load.
std::vector<FRIEND_INFO> readPlayers(JsonView data) {
    std::vector<FRIEND_INFO> players;
    for (JsonView player : data["friendIdList"])
        players.push_back({.characterId = player["characterId"].asInt(),
                           .vipLevel = player["vipLevel"].asInt(),
                           .totalAtk = player["totalAtk"]["value"].asDouble(),
                           .intimacy = player["intimacy"].asInt(),
                           .isOnline = player["isOnline"].asBool(),
                           .skinType = player["skinType"].asInt(),
                           .nickname = player["nickname"].asString(),
                           .lastLoginDate = player["lastLoginDate"].asString()});
    return players;
}

MESSAGE_INFO readMessage(JsonView message) {
    // From "101:5" the count is taken from "5". Without a colon, find returns npos, npos + 1 wraps
    // to 0, and the count is read from the whole string.
    const std::string item = message["itemList"][0].asString(); // "id:count"
    return {.fromId = message["fromId"].asInt(),
            .nickname = message["nickname"].asString(),
            .content = message["content"].asString(),
            .status = message["status"].asInt(),
            .msgType = message["msgType"].asEnum<FriendMessageType>(),
            .createTime = message["createTime"].asString(),
            .itemId = StringFormat::toInt(item),
            .itemCount = StringFormat::toInt(item.substr(item.find(':') + 1))};
}

} // namespace

bool sortHero(const FRIEND_INFO& a, const FRIEND_INFO& b) {
    // The pairs compare isOnline first and intimacy only on a tie, so an online friend with 5
    // comes before an offline one with 900. Equal players give false both ways, as sorting
    // requires.
    return std::pair(a.isOnline, a.intimacy) > std::pair(b.isOnline, b.intimacy);
}

void FriendModel::initData() {
    FriendController::getInstance()->onGetFriendsInfoList();
    FriendController::getInstance()->onGetMessagesInfo();
}

void FriendModel::parseGetFriendsInfoData(JsonView data) {
    friendList_ = readPlayers(data);
    // The stable sort leaves friends who tie in the order the server sent them.
    std::ranges::stable_sort(friendList_, sortHero);
    notify(FRIEND_EVENT_TYPE::FriendsLoaded);
}

void FriendModel::parseSearchFriendData(JsonView data) {
    searchList_ = readPlayers(data);
    notify(FRIEND_EVENT_TYPE::SearchLoaded);
}

void FriendModel::parseApplyFriendData(JsonView) {
    notify(FRIEND_EVENT_TYPE::ApplicationSent);
}

void FriendModel::parseApplyFriendResultData(JsonView data) {
    const bool accepted = data["status"].asBool();
    // The messages are fetched again after either answer, the friends only after an acceptance.
    // The event below goes out before those replies arrive, so its observers still see the old
    // lists.
    FriendController::getInstance()->onGetMessagesInfo();
    if (accepted) FriendController::getInstance()->onGetFriendsInfoList();
    notify(FRIEND_EVENT_TYPE::ApplicationAnswered);
}

void FriendModel::parseDeleteFriendData(JsonView) {
    // The list is trimmed locally instead of being fetched again, which keeps its order. An id
    // that is not in it changes nothing.
    for (int id : deleteIdList_)
        std::erase_if(friendList_, [id](const FRIEND_INFO& player) { return player.characterId == id; });
    notify(FRIEND_EVENT_TYPE::FriendsDeleted);
}

void FriendModel::parseSendUpAndGiftsData(JsonView) {
    flagCurFriend(&FRIEND_INFO::hasSentUp);
    notify(FRIEND_EVENT_TYPE::GiftSent);
}

void FriendModel::parseGetMessageList(JsonView data) {
    messageList_.clear();
    for (JsonView message : data["sqlList"])
        messageList_.push_back(readMessage(message));
    notify(FRIEND_EVENT_TYPE::MessagesLoaded);
}

void FriendModel::parseSetMessageReaded(JsonView) {
    flagCurFriend(&FRIEND_INFO::isReaded);
    notify(FRIEND_EVENT_TYPE::MessagesRead);
}

void FriendModel::parseOneKeyGetGiftsData(JsonView) {
    notify(FRIEND_EVENT_TYPE::GiftsCollected);
}

void FriendModel::parseTuiSongData(JsonView push) {
    // Only a pushed application reloads the messages. Observers hear of it through MessagesLoaded
    // once that reply is parsed.
    if (push["msgType"].asEnum<FriendMessageType>() == FriendMessageType::Application)
        FriendController::getInstance()->onGetMessagesInfo();
}

// The member pointer chooses which flag to set on the friend last named by setCurFriendId. If that
// player is not in the list, nothing changes.
void FriendModel::flagCurFriend(bool FRIEND_INFO::*flag) {
    for (FRIEND_INFO& player : friendList_)
        if (player.characterId == curFriendId_) player.*flag = true;
}

bool FriendModel::isFriend(int characterId) const {
    return std::ranges::count(friendList_, characterId, &FRIEND_INFO::characterId) > 0;
}

bool FriendModel::getFriend(int characterId, FRIEND_INFO& out) const {
    const auto player = std::ranges::find(friendList_, characterId, &FRIEND_INFO::characterId);
    // out is written only on a match, so a caller must check the result before using it.
    if (player != friendList_.end()) out = *player;
    return player != friendList_.end();
}

engine::Color FriendModel::getChatFriendIdColor(int characterId) const {
    // The own id is tested first, so it needs no place in the friend list. Until that list is
    // loaded, everyone else gets the stranger colour.
    if (characterId == LoginModel::getInstance()->userInfo.userID) return kOwnName;
    return isFriend(characterId) ? kFriendName : kStrangerName;
}

bool FriendModel::hasActived() const {
    return std::ranges::count(messageList_, FriendMessageType::Application, &MESSAGE_INFO::msgType) > 0;
}

} // namespace orvane
