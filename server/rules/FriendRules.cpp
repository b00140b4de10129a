/*
 * Keeps friendships and the applications that lead to them. An application is stored with the
 * player who receives it; accepting it drops it and writes the friendship into the Circle of both
 * players, so the same fact is held twice and has to be changed on both sides. Applying and
 * accepting both test the room of both lists, since either may fill up in between. Lists and
 * search results share one description of a player. friendsOf and makeFriends serve code outside
 * this file as well.
 */
#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Friends.h"
#include "server/rules/shared/Team.h"
#include "server/rules/shared/Vip.h"
#include "server/world/Refusal.h"

#include <algorithm>

namespace orvane::server {
namespace {

// The limit before the VIP row adds its "friendNumber".
constexpr int kBaseFriendLimit = 30;
constexpr int kIntimacyPerDay = 10;
constexpr int kApplicationType = 5;
constexpr std::size_t kMaxTypedBytes = 30;
constexpr std::size_t kMaxApplications = 50;
constexpr std::size_t kMaxSearchResults = 20;
constexpr std::size_t kMaxIdsPerRequest = 500;

// Stored with the receiver, so it names the sender alone. The sender's nickname is looked up when
// the messages are listed, which means that a later rename shows.
struct Application {
    int fromId = 0;
    std::string note;
    Seconds sentAt = 0;

    // The game shows what follows the first colon.
    std::string content() const { return "好友申请:" + note; }

    void fields(auto& field) {
        field("fromId", fromId);
        field("note", note);
        field("sentAt", sentAt);
    }
};

// One player's half of each friendship. A change to "friends" here needs the matching change in
// the other player's Circle.
struct Circle {
    static constexpr std::string_view kKey = "friends";

    std::map<int, int> friends;            // id -> the day on which the two became friends
    std::vector<Application> applications; // unanswered, newest first

    bool hasApplicant(int id) const { return std::ranges::count(applications, id, &Application::fromId) > 0; }
    // Does nothing if that player has not applied, so befriend can call it for both sides.
    void dropApplicant(int id) {
        std::erase_if(applications, [id](const Application& application) { return application.fromId == id; });
    }

    void fields(auto& field) {
        field("friends", friends);
        field("applications", applications);
    }
};

// Turns an unknown id into a refusal, so the callers can use the result without testing it.
Player playerIn(World& world, Request request) {
    const std::optional<Player> player = world.findPlayer(request["characterId"].integer());
    require(player.has_value(), "该玩家不存在");
    return *player;
}

// True if one more friend still fits. With a "friendNumber" of 5 the limit is 35: a player with 34
// friends has room, one with 35 has none.
bool hasRoom(const Player& player) {
    const int limit = kBaseFriendLimit + vipRow(player.tables(), vipLevel(player))->getIntData("friendNumber");
    return std::ssize(player.get<Circle>().friends) < limit;
}

// Tests both sides because a friendship takes a place in each list. The order decides which
// message is shown when both are full.
void requireRoom(const Player& player, const Player& other) {
    require(hasRoom(player), "你的好友已满");
    require(hasRoom(other), "对方的好友已满");
}

JsonObject describe(const Player& player) {
    // The game reads the value alone, so it carries the whole number.
    const JsonObject damage{{"value", Team(player).totalDamage().toDouble()}, {"unit", ""}};
    return {{"characterId", player.id()},
            {"nickname", player.nickname()},
            {"vipLevel", vipLevel(player)},
            {"skinType", player.skin()},
            {"isOnline", player.isOnline() ? 1 : 0},
            {"lastLoginDate", Clock::dateAndTime(player.get<Profile>().lastSeen)},
            {"totalAtk", damage}};
}

JsonObject listFriends(Player& player, Request) {
    std::vector<JsonObject> list;
    for (const auto& [id, firstDay] : player.get<Circle>().friends) {
        // The day of the friendship counts as the first, hence the + 1. Friends since day 100 have
        // 3 days on day 102, which gives an intimacy of 30.
        const int days = player.world().clock().today() - firstDay + 1;
        list.push_back(describe({player.world(), id}).set("intimacy", days * kIntimacyPerDay));
    }
    return {{"friendIdList", list}};
}

// The shortest names come first, so that a name typed in full is never crowded out.
JsonObject search(Player& player, Request request) {
    const std::string part = request["nickName"].line(kMaxTypedBytes);
    require(!part.empty(), "请输入内容！");
    // Both sides are lowered, so case does not matter for ASCII letters, and the searching player
    // is left out. instr takes the text literally, so % and _ are no wildcards here as they would
    // be with LIKE.
    const auto matches = player.world().database().run(
        "SELECT player FROM nicknames WHERE instr(lower(nickname), lower(?)) AND player != ? "
        "ORDER BY length(nickname), player",
        {part, player.id()});

    std::vector<JsonObject> list;
    // The limit counts the players found, not the rows read, so a row whose player cannot be found
    // takes no place in the list.
    for (auto match = matches.begin(); match != matches.end() && list.size() < kMaxSearchResults; ++match)
        if (const auto found = player.world().findPlayer(std::stoi(match->front()))) list.push_back(describe(*found));
    return {{"friendIdList", list}};
}

// Changes the other player's Circle, not the sender's. The sender has no record of the
// application, which is why a repeated one is looked for on the receiver's side.
JsonObject applyTo(Player& player, Request request) {
    Player other = playerIn(player.world(), request);
    Circle& theirs = other.edit<Circle>();
    require(other.id() != player.id(), "不能添加自己为好友");
    require(!theirs.friends.contains(player.id()), "你们已经是好友了");
    require(!theirs.hasApplicant(player.id()), "已经申请过了，请等待对方回复");
    require(theirs.applications.size() < kMaxApplications, "对方的消息已满");
    requireRoom(player, other);

    const Application application{player.id(), request["content"].line(kMaxTypedBytes), player.now()};
    // Goes in at the front to keep the list newest first, the order in which listMessages sends
    // it.
    theirs.applications.insert(theirs.applications.begin(), application);
    other.push(msg::FriendMessageArrived,
               {{"msgType", kApplicationType}, {"fromId", player.id()}, {"content", application.content()}});
    return {};
}

// Status 1 means that the two are friends, 0 that the application was declined. Declining needs no
// room, so the limits are tested only after that return.
JsonObject answer(Player& player, Request request) {
    Player applicant = playerIn(player.world(), request);
    const bool accepts = request["flag"].integer(0, 1) == 1;
    Circle& circle = player.edit<Circle>();
    // A request sent again, or two who applied to each other.
    if (circle.friends.contains(applicant.id())) return {{"status", 1}};

    require(circle.hasApplicant(applicant.id()), "该申请已经处理过了");
    circle.dropApplicant(applicant.id());
    if (!accepts) return {{"status", 0}};
    requireRoom(player, applicant);
    makeFriends(player, applicant);
    return {{"status", 1}};
}

JsonObject deleteFriends(Player& player, Request request) {
    if (!request.has("characterIdList")) return {};
    for (const Request& element : request["characterIdList"].elements(kMaxIdsPerRequest)) {
        const int id = element.integer();
        // erase returns 0 for an id that is not a friend, so the other player is touched only
        // where a friendship really ended.
        if (player.edit<Circle>().friends.erase(id))
            Player(player.world(), id).edit<Circle>().friends.erase(player.id());
    }
    return {};
}

JsonObject listMessages(Player& player, Request) {
    std::vector<JsonObject> list;
    for (const Application& application : player.get<Circle>().applications)
        list.push_back({{"fromId", application.fromId},
                        {"nickname", Player(player.world(), application.fromId).nickname()},
                        {"content", application.content()},
                        {"status", 0},
                        {"msgType", kApplicationType},
                        {"createTime", Clock::dateAndTime(application.sentAt)},
                        {"itemList", std::vector<std::string>()}});
    return {{"sqlList", list}};
}

// Writes one side only; makeFriends calls it for both. emplace leaves an existing entry alone, so
// a friendship keeps its first day. An application from the other player is dropped here too,
// which clears the second one when two players applied to each other.
void befriend(Player& player, int otherId) {
    Circle& circle = player.edit<Circle>();
    circle.friends.emplace(otherId, player.world().clock().today());
    circle.dropApplicant(otherId);
    player.did(Deed::MadeFriend);
}

} // namespace

std::set<int> friendsOf(const Player& player) {
    const auto ids = std::views::keys(player.get<Circle>().friends);
    return {ids.begin(), ids.end()};
}

// Both players get the entry and the MadeFriend deed, whichever of them accepted.
void makeFriends(Player& one, Player& other) {
    befriend(one, other.id());
    befriend(other, one.id());
}

void addFriendRules(Rules& rules) {
    rules.on(msg::FriendList, listFriends);
    rules.on(msg::FriendSearch, search);
    rules.on(msg::FriendApply, applyTo);
    rules.on(msg::FriendAnswer, answer);
    rules.on(msg::FriendDelete, deleteFriends);
    rules.on(msg::FriendMessages, listMessages);
    // No screen sends gifts, and applications are the only messages: these have nothing to act on.
    for (const int id : {msg::FriendSendGift, msg::FriendMarkRead, msg::FriendCollectGifts})
        rules.on(id, [](Player&, Request) { return JsonObject{}; });
}

} // namespace orvane::server
