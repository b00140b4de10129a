#pragma once

#include "server/world/Player.h"

namespace orvane::server {

// Gold and diamonds change through the functions below, which also report the deeds.
struct Wallet {
    static constexpr std::string_view kKey = "wallet";

    ValueUnit gold;
    std::int64_t diamonds = 0;
    std::int64_t charm = 0;
    std::int64_t arenaScore = 0;

    void fields(auto& field) {
        field("gold", gold);
        field("diamonds", diamonds);
        field("charm", charm);
        field("arenaScore", arenaScore);
    }
};

void grantGold(Player& player, const ValueUnit& amount);
void grantDiamonds(Player& player, std::int64_t amount);

// Each refuses when the player has too little.
void chargeGold(Player& player, const ValueUnit& price);
void chargeDiamonds(Player& player, std::int64_t price);
void chargeArenaScore(Player& player, std::int64_t price);

// {"value", "unit"}
JsonObject bigNumber(const ValueUnit& value);
// A table's big number: a mantissa column and its unit column.
ValueUnit bigNumberOf(const RowData& row, std::string_view column, std::string_view unitColumn);

// "changeInfo" with the totals of the wallet alone, for replies whose "pack" the game does not read.
JsonObject walletInfo(const Player& player);

} // namespace orvane::server
