#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Stages.h"
#include "server/rules/shared/Vip.h"
#include "server/world/Refusal.h"

#include <deque>

namespace orvane::server {
namespace {

constexpr std::size_t kMaxLineBytes = 90;
constexpr std::size_t kMaxAreaBytes = 32;
constexpr int kChatFeature = 20004; // in SYSTEM

enum Channel { WorldChannel = 1, AreaChannel };

// Holds each speaker to three lines in any three seconds: more than anyone types, and too few to flood the others.
// It lives in memory alone, and a restart forgets it.
class Pace {
public:
    void requireRoom(const Player& player) {
        std::deque<Seconds>& times = spoken_[player.id()];
        while (!times.empty() && times.front() <= player.now() - kWindow)
            times.pop_front();
        require(times.size() < kLinesPerWindow, "发言太快了，请稍后再说");
    }
    void note(const Player& player) { spoken_[player.id()].push_back(player.now()); }

private:
    static constexpr std::size_t kLinesPerWindow = 3;
    static constexpr Seconds kWindow = 3;

    std::map<int, std::deque<Seconds>> spoken_; // the times of each speaker's recent lines, oldest first
};

JsonObject say(Player& player, Request request, Pace& pace) {
    requireFeatureOpen(player, kChatFeature);
    const std::string content = request["msg"].line(kMaxLineBytes);
    require(!content.empty(), "请输入内容！");
    pace.requireRoom(player);

    // The one message without an envelope. The speaker, too, sees the line only when it comes back.
    const JsonObject line{{"fromid", player.id()},
                          {"vipLevel", vipLevel(player)},
                          {"nickName", player.nickname()},
                          {"chattype", request["msgtype"].integer(WorldChannel, AreaChannel)},
                          {"content", content},
                          {"area", request["area"].line(kMaxAreaBytes)}};
    player.world().broadcast(msg::ChatLine, line.value());
    player.did(Deed::Chatted);
    pace.note(player);
    return {};
}

} // namespace

void addChatRules(Rules& rules) {
    rules.on(msg::ChatSend, [pace = std::make_shared<Pace>()](Player& player, Request request) {
        return say(player, request, *pace);
    });
}

} // namespace orvane::server
