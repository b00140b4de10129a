#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

// The game starts its cool-down when a video starts, but claims when it ends. After a slow play and a quick one,
// two honest claims are closer together than the cool-down.
constexpr Seconds kPlayAllowance = kMinute;

struct AdViews {
    static constexpr std::string_view kKey = "ads";
    Seconds nextClaim = 0;
    void fields(auto& field) { field("nextClaim", nextClaim); }
};

JsonObject listAds(Player& player, Request) {
    JsonObject list;
    for (const auto& [id, ad] : player.tables()["ADS"])
        list.set(std::to_string(id).c_str(),
                 JsonObject{{"id", id}, {"reward", ad.getIntData("reward")}, {"cd", ad.getIntData("cd")}});
    return {{"list", list}};
}

JsonObject claimAdReward(Player& player, Request request) {
    const RowData* ad = player.tables().find("ADS", request["id"].integer());
    require(ad, "该视频不存在");
    Seconds& nextClaim = player.edit<AdViews>().nextClaim;
    require(player.now() >= nextClaim - kPlayAllowance, "视频奖励冷却中，请稍后再来");
    // An early claim borrows from the next wait, so the allowance cannot be had twice.
    nextClaim = std::max(nextClaim, player.now()) + ad->getIntData("cd");

    grantDiamonds(player, ad->getIntData("reward"));
    player.did(Deed::WatchedAd);
    return {{"reward", ad->getIntData("reward")}};
}

} // namespace

void addAdRules(Rules& rules) {
    rules.on(msg::AdInfo, listAds);
    rules.on(msg::AdReward, claimAdReward);
}

} // namespace orvane::server
