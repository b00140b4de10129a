/*
 * Gives players their nicknames, keeps them unique and suggests free ones. The first choice and a
 * later rename both end in setNickname, the one place that checks and stores a name. A name lives
 * in the nicknames table, where it can be looked up, and in the player's Profile, and both are
 * written together.
 */
#include "server/rules/NicknameRules.h"

#include "game/framework/net/MessageIds.h"
#include "game/framework/utils/StringFormat.h"
#include "server/accounts/Accounts.h"
#include "server/rules/Features.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

constexpr std::size_t kMinBytes = 4;
// Lengths are counted in bytes. A common Chinese character takes 3 in UTF-8, so four of them fill
// the 12, and a single one falls short of the 4.
constexpr std::size_t kMaxBytes = 12;
constexpr std::size_t kMaxTypedBytes = 256;
constexpr std::size_t kBatchSize = 10;
constexpr int kPoolTries = 50;

// The rows of NICKNAMES.
enum NamePart { Opening = 1, Ending = 2 };

// Leaves out the player given by byOtherThan, so keeping one's own name is no clash.
bool isTaken(World& world, const std::string& nickname, int byOtherThan = 0) {
    return !world.database()
                .run("SELECT 1 FROM nicknames WHERE nickname = ? AND player != ?", {nickname, byOtherThan})
                .empty();
}

std::string randomPart(World& world, NamePart part) {
    return world.random().pick(StringFormat::textList(world.tables().row("NICKNAMES", part).getStringData("words")));
}

// For the first name only. The request must carry the login of this same player, and once there is
// a hero the change has to go through renamePlayer.
JsonObject chooseNickname(Player& player, Request request) {
    require(authenticate(player.world(), request).id() == player.id(), "登录已失效，请重新登录");
    require(!player.hasHero(), "角色已创建，请在设置中修改昵称");
    setNickname(player, request["nickName"].line(kMaxTypedBytes));
    return {};
}

JsonObject renamePlayer(Player& player, Request request) {
    setNickname(player, request["nickName"].line(kMaxTypedBytes));
    return {{"new_nickname", player.nickname()}};
}

} // namespace

std::set<std::string> suggestNicknames(World& world) {
    std::set<std::string> names;
    // Each try counts, also one whose name was too long or taken, so the pool is given up after 50
    // tries. The set drops repeats, and the loop ends with ten different names.
    for (int tries = 0; names.size() < kBatchSize; ++tries) {
        // On a crowded server the pool runs dry, and numbers take the ending's place.
        const std::string ending =
            tries < kPoolTries ? randomPart(world, Ending) : std::to_string(world.random().between(1, 999'999));
        const std::string name = randomPart(world, Opening) + ending;
        if (name.size() <= kMaxBytes && !isTaken(world, name)) names.insert(name);
    }
    return names;
}

void setNickname(Player& player, const std::string& nickname) {
    require(nickname.size() >= kMinBytes && nickname.size() <= kMaxBytes, "昵称须为2-4个汉字或4-12个字母");
    require(!isTaken(player.world(), nickname, player.id()), "该昵称已被使用");
    // The check above must come first: the statement replaces a conflicting row instead of
    // failing.
    player.world().database().run("INSERT OR REPLACE INTO nicknames VALUES (?, ?)", {player.id(), nickname});
    player.edit<Profile>().nickname = nickname;
}

void addNicknameRules(Rules& rules) {
    // The first name and the suggestions are registered with onAnyTime, unlike the rename.
    rules.onAnyTime(msg::Nickname, chooseNickname);
    rules.onAnyTime(msg::NameSuggestions, [](Player& player, Request) {
        return JsonObject{{"nameList", suggestNicknames(player.world())}};
    });
    rules.on(msg::Rename, renamePlayer);
}

} // namespace orvane::server
