#pragma once

#include "game/framework/data/ItemFormulas.h"
#include "game/framework/net/JsonView.h"
#include "game/player/heroes/RoleTypes.h"

#include <cstdint>
#include <map>
#include <string>

namespace orvane {

enum class EQUIP_PART_TYPE { None = -1, Main = 1, Vice, Badge, Decor };

constexpr EQUIP_PART_TYPE kEquipParts[] = {EQUIP_PART_TYPE::Main, EQUIP_PART_TYPE::Vice, EQUIP_PART_TYPE::Badge,
                                           EQUIP_PART_TYPE::Decor};

// The groups of the pack screen, in the order it lists them.
enum class ToolState { Other = -1, Worn = 1, Composable, Unworn, ShortOfPieces };

constexpr int kNoEquip = -1; // the item id of an empty slot

// One owned piece of equipment, or one stack of fragments or materials: the server's values joined with the tables'.
struct tagTOOL_INFO {
    bool isNew = true;
    int id = kNoEquip;
    std::int64_t amount = 1;
    ROLE_BASE_TYPE wearer = kNoRole;
    int level = -1;
    int maxLevel = kMaxEquipLevel;
    bool stackable = false;
    EQUIP_PART_TYPE part = EQUIP_PART_TYPE::None;
    ToolState state = ToolState::Other; // as of the last EquipModel::getPackToolList()
    int templateId = -1;
    std::string itemName;
    int itemTyp = 0;
    int itemQua = 1;
    int maxSta = 1;      // how many fit in one pack cell
    int outputItem = -1; // what a fragment composes into

    bool isWorn() const { return wearer != kNoRole; }
};

// The player's equipment items by server id. A record that it hands out is valid until that item leaves the pack,
// which any reply may bring about: screens keep ids.
class AbstractToolPack {
public:
    virtual ~AbstractToolPack() = default;

    virtual void initData(JsonView) { setAllUnNew(); }

    // An amount of zero removes the item. A held item is replaced when `overwrite` is set, and otherwise grows by the
    // amount if it stacks. Returns true when the item was stored.
    bool addUpdateTool(int id, tagTOOL_INFO& info, bool overwrite);
    bool addUpdateTool(JsonView serverItem, bool overwrite);
    bool removeTool(int id);

    static void consServerInfo(tagTOOL_INFO& info, JsonView serverItem);
    static void consLocalInfo(tagTOOL_INFO& info);
    // The id of the EQUIP row that describes a template at a level.
    static int constructEquipId(int templateId, int level);

    tagTOOL_INFO* getToolInfoById(int id);
    // The item of that template with the lowest id.
    tagTOOL_INFO* getToolInfoByPropId(int templateId);
    std::map<int, tagTOOL_INFO>& getToolMapList() { return tools_; }

    // True while any item is new to the player.
    bool hasActived() const;
    void setAllUnNew();

protected:
    virtual void onPackChanged() {}

private:
    std::map<int, tagTOOL_INFO> tools_;
};

} // namespace orvane
