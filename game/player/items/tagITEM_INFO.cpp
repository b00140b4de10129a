#include "game/player/items/tagITEM_INFO.h"

#include "game/framework/data/DataManager.h"

#include <algorithm>
#include <array>

namespace orvane {

std::optional<tagITEM_INFO> tagITEM_INFO::create(int templateId, int count) {
    const RowData* row = DataManager::getInstance()->searchToolById(templateId);
    if (!row) return std::nullopt;
    return tagITEM_INFO{.itemType = row->getIntData("itemTyp"),
                        .templateId = templateId,
                        .resId = row->getIntData("resId"),
                        .count = count,
                        .name = row->getStringData("itemName"),
                        .quality = row->getIntData("itemQua")};
}

bool tagITEM_INFO::isFragment() const {
    constexpr std::array kFragmentTypes{7, 8, 10, 13};
    return std::ranges::find(kFragmentTypes, itemType) != kFragmentTypes.end();
}

} // namespace orvane
