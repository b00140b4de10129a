/*
 * Reads goods ids and batch prices from the goods table and compares a price with the player's
 * diamonds, holding no state of its own.
 */
#include "game/commerce/shop/Goods.h"

#include "game/framework/data/DataManager.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/MainModel.h"

namespace orvane {

std::vector<int> goodsOfType(GoodsType type) {
    std::vector<int> ids;
    for (const auto& [id, row] : *DataManager::getInstance()->getDTGoods()->getTableData())
        if (row.getIntData("type") == static_cast<int>(type)) ids.push_back(id);
    return ids;
}

std::optional<int> goodsPrice(int goodsId, Batch batch) {
    const RowData* row = DataManager::getInstance()->searchGoodsById(goodsId);
    const std::vector<int> prices = StringFormat::intList(row ? row->getStringData("Diamond") : "");
    // The batch's numeric value is the position in the price list; with two prices, position 2 is
    // past the end and gives no price.
    const auto index = static_cast<std::size_t>(batch);
    return index < prices.size() ? std::optional(prices[index]) : std::nullopt;
}

bool canAfford(int goodsId, Batch batch) {
    return MainModel::getInstance()->getDiamond() >= goodsPrice(goodsId, batch).value_or(0);
}

} // namespace orvane
