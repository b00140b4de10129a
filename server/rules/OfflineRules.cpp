#include "game/framework/utils/UnitBase.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Stages.h"
#include "server/rules/shared/Vip.h"
#include "server/rules/shared/Wallet.h"

#include <cmath>

namespace orvane::server {
namespace {

constexpr Seconds kShortestAbsence = kMinute;
constexpr Seconds kLongestAbsence = kDay;
constexpr int kDigitsPerUnit = 3;

// What the last login paid, kept so that a game that missed the payload is still told.
struct OfflineEarnings {
    static constexpr std::string_view kKey = "offline";

    Seconds time = 0;
    Seconds vipTime = 0; // the part that paid double
    ValueUnit gold;

    void fields(auto& field) {
        field("time", time);
        field("vipTime", vipTime);
        field("gold", gold);
    }
};

void payForAbsence(Player& player) {
    OfflineEarnings& earnings = player.edit<OfflineEarnings>() = {};
    const Seconds absence = player.now() - player.get<Profile>().lastSeen;
    if (absence < kShortestAbsence) return;

    const int vipHours = vipRow(player.tables(), vipLevel(player))->getIntData("offlineHours");
    earnings.time = std::min(absence, kLongestAbsence);
    earnings.vipTime = std::min(earnings.time, vipHours * kHour);
    earnings.gold = idleGold(player, earnings.time + earnings.vipTime);
    grantGold(player, earnings.gold);
}

// The game reads this mantissa as an integer, so it goes in the next smaller unit to keep its decimals.
JsonObject wholeNumber(const ValueUnit& gold) {
    const int digit = std::max(gold.getDigit() - kDigitsPerUnit, UnitBase::kPlainDigit);
    return {{"value", std::llround(gold.getValue() * std::pow(10, gold.getDigit() - digit))},
            {"unit", UnitBase::getInstance()->getUnitByDigit(digit)}};
}

void describeEarnings(Player& player, JsonObject& payload) {
    const OfflineEarnings& earnings = player.get<OfflineEarnings>();
    payload.set("offlinegold", wholeNumber(earnings.gold))
        .set("offlinetime", earnings.time)
        .set("offlineviptime", earnings.vipTime);
}

} // namespace

void addOfflineRules(Rules& rules) {
    rules.entering += payForAbsence;
    rules.loginPayload += describeEarnings;
}

} // namespace orvane::server
