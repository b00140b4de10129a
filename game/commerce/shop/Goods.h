#pragma once

#include "game/framework/data/CardFormulas.h"

#include <optional>
#include <vector>

// The shop's view of the table GOODS.
namespace orvane {

// In ascending order.
std::vector<int> goodsOfType(GoodsType type);
// In diamonds; none when the table lacks it.
std::optional<int> goodsPrice(int goodsId, Batch batch);
// Goods without a price are left to the server to judge.
bool canAfford(int goodsId, Batch batch);

} // namespace orvane
