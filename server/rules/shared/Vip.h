#pragma once

#include "server/world/Player.h"

namespace orvane::server {

// The VIP level follows from the experience, by the table VIP.
struct Vip {
    static constexpr std::string_view kKey = "vip";
    static constexpr int kExpPerYuan = 10;
    int exp = 0;
    void fields(auto& field) { field("exp", exp); }
};

int vipLevel(const Player& player);
// The VIP row of a level; null above the top.
const RowData* vipRow(Tables& tables, int level);
// Adds "viplevel", "vipexp", "nowlevelexp", "nextlevelexp" and "nextlevelmoney".
void describeVip(const Player& player, JsonObject& data);

} // namespace orvane::server
