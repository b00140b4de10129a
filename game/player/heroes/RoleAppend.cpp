/*
 * Fills a skin from its ROLEAPPEND row; an id without a row still counts as success and leaves
 * kNoSkill, resId -1 and empty texts.
 */
#include "game/player/heroes/RoleAppend.h"

#include "game/framework/data/DataManager.h"

namespace orvane {

bool RoleAppend::init(int id) {
    if (const RowData* row = DataManager::getInstance()->searchRoleAppendById(id)) {
        type_ = ROLE_APPEND_TYPE{row->getIntData("type")};
        resId_ = row->getIntData("resId");
        name_ = row->getStringData("name");
        shortDes_ = row->getStringData("shortDes");
        charaDes_ = row->getStringData("des");
    }
    return true;
}

} // namespace orvane
