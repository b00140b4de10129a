#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Vip.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

constexpr std::size_t kMaxLineBytes = 90;
constexpr std::size_t kMaxAreaBytes = 32;

enum Channel { WorldChannel = 1, AreaChannel };

JsonObject say(Player& player, Request request) {
    const std::string content = request["msg"].line(kMaxLineBytes);
    require(!content.empty(), "请输入内容！");

    // The one message without an envelope. The speaker, too, sees the line only when it comes back.
    const JsonObject line{{"fromid", player.id()},
                          {"vipLevel", vipLevel(player)},
                          {"nickName", player.nickname()},
                          {"chattype", request["msgtype"].integer(WorldChannel, AreaChannel)},
                          {"content", content},
                          {"area", request["area"].line(kMaxAreaBytes)}};
    player.world().broadcast(msg::ChatLine, line.value());
    player.did(Deed::Chatted);
    return {};
}

} // namespace

void addChatRules(Rules& rules) {
    rules.on(msg::ChatSend, say);
}

} // namespace orvane::server
