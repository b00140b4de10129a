/*
 * Derives the VIP level from the experience by climbing the table until the next row is missing or
 * asks for more.
 */
#include "server/rules/shared/Vip.h"

namespace orvane::server {

const RowData* vipRow(Tables& tables, int level) {
    // Row ids are one ahead of the levels: level 0 is row 1.
    return tables.find("VIP", level + 1);
}

int vipLevel(const Player& player) {
    for (int level = 0;; ++level) {
        const RowData* next = vipRow(player.tables(), level + 1);
        if (!next || player.get<Vip>().exp < next->getIntData("exp")) return level;
    }
}

void describeVip(const Player& player, JsonObject& data) {
    const int level = vipLevel(player);
    const RowData* next = vipRow(player.tables(), level + 1);
    const int levelExp = vipRow(player.tables(), level)->getIntData("exp");
    // At the top both bounds are equal, so the money still needed is 0. Below it the price rounds
    // up: 95 missing points cost (95 + 9) / 10 = 10.
    const int nextExp = next ? next->getIntData("exp") : levelExp;
    const int exp = std::min(player.get<Vip>().exp, nextExp);
    data.set("viplevel", level)
        .set("vipexp", exp)
        .set("nowlevelexp", levelExp)
        .set("nextlevelexp", nextExp)
        .set("nextlevelmoney", (nextExp - exp + Vip::kExpPerYuan - 1) / Vip::kExpPerYuan);
}

} // namespace orvane::server
