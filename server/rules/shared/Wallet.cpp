/*
 * Changes a player's wallet and turns its amounts into JSON for replies. A charge checks the
 * balance before it subtracts, so a refused one leaves the balance as it was, and where a deed is
 * recorded, that comes after the change. Gold is a ValueUnit, while diamonds and the arena score
 * are plain integers and share one withdrawal.
 */
#include "server/rules/shared/Wallet.h"

#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

void withdraw(std::int64_t& balance, std::int64_t price, const char* shortage) {
    // A missing table cell reads as -1, which must not turn into a gift.
    if (price < 0) throw std::invalid_argument("a negative price");
    // With a balance of 50, a price of 50 passes and leaves 0, while 51 is refused before the
    // subtraction.
    require(balance >= price, shortage);
    balance -= price;
}

} // namespace

void grantGold(Player& player, const ValueUnit& amount) {
    if (!amount.isValid()) return;
    player.edit<Wallet>().gold += amount;
    player.did(Deed::EarnedGold, amount.toDouble());
}

void grantDiamonds(Player& player, std::int64_t amount) {
    if (amount > 0) player.edit<Wallet>().diamonds += amount;
}

void chargeGold(Player& player, const ValueUnit& price) {
    require(player.get<Wallet>().gold >= price, "金币不足");
    player.edit<Wallet>().gold -= price;
}

void chargeDiamonds(Player& player, std::int64_t price) {
    withdraw(player.edit<Wallet>().diamonds, price, "钻石不足");
    player.did(Deed::SpentDiamonds, static_cast<double>(price));
}

void chargeArenaScore(Player& player, std::int64_t price) {
    withdraw(player.edit<Wallet>().arenaScore, price, "竞技积分不足");
}

JsonObject bigNumber(const ValueUnit& value) {
    return {{"value", value.getValue()}, {"unit", value.getUnit()}};
}

// Text that does not start with a number gives a mantissa of 0, because the null end pointer
// discards what strtod could say about it.
ValueUnit bigNumberOf(const RowData& row, std::string_view column, std::string_view unitColumn) {
    // Read in double precision, so that 1.2 K is 1200 to the last coin.
    return {std::strtod(row.getStringData(column).c_str(), nullptr), row.getStringData(unitColumn)};
}

JsonObject walletInfo(const Player& player) {
    const Wallet& wallet = player.get<Wallet>();
    return {{"gold", bigNumber(wallet.gold)},
            {"diamond", JsonObject{{"value", wallet.diamonds}}},
            {"charm", JsonObject{{"value", wallet.charm}}},
            {"pvpscorc", wallet.arenaScore}};
}

} // namespace orvane::server
