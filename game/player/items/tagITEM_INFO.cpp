/*
 * Copies out of an item's table row the few fields that its icon needs, so that users hold plain
 * values and not the row; create() hands out a struct only when the row was found.
 */
#include "game/player/items/tagITEM_INFO.h"

#include "game/framework/data/DataManager.h"

#include <algorithm>
#include <array>

namespace orvane {

std::optional<tagITEM_INFO> tagITEM_INFO::create(int templateId, int count) {
    tagITEM_INFO info{.templateId = templateId, .count = count, .name = {}};
    if (!info.initData()) return std::nullopt;
    return info;
}

bool tagITEM_INFO::initData() {
    const RowData* row = DataManager::getInstance()->searchToolById(templateId);
    // Leaves the defaults of the other fields untouched.
    if (!row) return false;
    itemType = row->getIntData("itemTyp");
    resId = row->getIntData("resId");
    name = row->getStringData("itemName");
    quality = row->getIntData("itemQua");
    return true;
}

bool tagITEM_INFO::isFragment() const {
    // Compared with itemType: 8 counts as a fragment, 9 does not.
    constexpr std::array kFragmentTypes{7, 8, 10, 13};
    return std::ranges::find(kFragmentTypes, itemType) != kFragmentTypes.end();
}

} // namespace orvane
