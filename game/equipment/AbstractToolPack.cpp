/*
 * Keeps the player's items in a map by server id, joining server values with table values.
 * consServerInfo reads a reply into a record, addUpdateTool decides whether to add, overwrite,
 * stack or remove, and consLocalInfo fills in the table fields when an item is first stored.
 * Stored and removed items are announced through onPackChanged, which subclasses can override.
 */
#include "game/equipment/AbstractToolPack.h"

#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemFormulas.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr int kWearerModulus = 100; // "warePetId" ends in the hero's number

} // namespace

bool AbstractToolPack::addUpdateTool(int id, tagTOOL_INFO& info, bool overwrite) {
    if (id < 1) return false;
    if (info.amount <= 0) {
        // The result is false although the pack may have changed; removeTool announces that
        // itself.
        removeTool(id);
        return false;
    }

    tagTOOL_INFO* held = getToolInfoById(id);
    if (!held) {
        consLocalInfo(info);
        tools_.emplace(id, info);
    } else if (overwrite) {
        // Only the server's values are copied. isNew stays as it was, so an update does not make a
        // seen item new again.
        held->templateId = info.templateId;
        held->amount = info.amount;
        held->wearer = info.wearer;
        held->level = info.level;
    } else if (held->stackable) {
        // 5 held and 3 received make 8; maxSta does not cap the sum.
        held->amount += info.amount;
    } else {
        return false;
    }
    onPackChanged();
    return true;
}

bool AbstractToolPack::addUpdateTool(JsonView serverItem, bool overwrite) {
    tagTOOL_INFO info;
    consServerInfo(info, serverItem);
    return addUpdateTool(info.id, info, overwrite);
}

bool AbstractToolPack::removeTool(int id) {
    if (!tools_.erase(id)) return false;
    onPackChanged();
    return true;
}

void AbstractToolPack::consServerInfo(tagTOOL_INFO& info, JsonView serverItem) {
    // A null item leaves a fresh record's id at -1, which addUpdateTool then rejects.
    if (serverItem.isNull()) return;
    info.id = serverItem["id"].asInt();
    info.templateId = serverItem["templateId"].asInt();
    info.amount = serverItem["amount"].asInt();
    info.level = serverItem["level"].asInt();
    // 1203 % 100 gives hero 3. With -1 a fresh record keeps kNoRole, and overwriting with it takes
    // the item off its wearer.
    if (const int wearer = serverItem["warePetId"].asInt(); wearer != -1)
        info.wearer = static_cast<ROLE_BASE_TYPE>(wearer % kWearerModulus);
}

void AbstractToolPack::consLocalInfo(tagTOOL_INFO& info) {
    DataManager* tables = DataManager::getInstance();
    if (const RowData* tool = tables->searchToolById(info.templateId)) {
        // -1 marks a template that does not stack: a fresh record keeps stackable false and maxSta
        // 1.
        if (const int maxSta = tool->getIntData("maxSta"); maxSta != -1) {
            info.maxSta = maxSta;
            info.stackable = true;
        }
        info.itemQua = tool->getIntData("itemQua");
        info.itemName = tool->getStringData("itemName");
        info.itemTyp = tool->getIntData("itemTyp");
        info.outputItem = tool->getIntData("outputItem");
    }
    // The level is part of the row's id, so it must be set before this; without a matching EQUIP
    // row the part stays None.
    if (const RowData* equip = tables->searchEquipById(constructEquipId(info.templateId, info.level)))
        info.part = static_cast<EQUIP_PART_TYPE>(equip->getIntData("part"));
}

int AbstractToolPack::constructEquipId(int templateId, int level) {
    return equipRowId(templateId, level);
}

tagTOOL_INFO* AbstractToolPack::getToolInfoById(int id) {
    const auto found = tools_.find(id);
    return found == tools_.end() ? nullptr : &found->second;
}

tagTOOL_INFO* AbstractToolPack::getToolInfoByPropId(int templateId) {
    for (auto& [id, tool] : tools_)
        if (tool.templateId == templateId) return &tool;
    return nullptr;
}

bool AbstractToolPack::hasActived() const {
    return std::ranges::any_of(tools_, [](const auto& entry) { return entry.second.isNew; });
}

void AbstractToolPack::setAllUnNew() {
    for (auto& [id, tool] : tools_)
        tool.isNew = false;
}

} // namespace orvane
