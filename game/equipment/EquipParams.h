#pragma once

#include "game/equipment/AbstractToolPack.h"

#include <vector>

namespace orvane {

enum class EQUIP_ATTRI_TYPE {
    HeroDamage = 1,
    HeroCritProb,
    HeroCritRatio,
    HeroSpeed,
    // An item may gain the following ones only at a higher level.
    TransferToTap,
    TapCritProb,
    TapCritRatio,
    GoldDrop,
};

enum class EQUIP_PROMOTE_OP_TYPE { Strengthen, BreakThrough };

// Why one-key strengthening found nothing to do.
enum class EQUIP_STRG_FAILED_TYPE { None = -1, NothingWorn, LacksMaterials, NeedsBreak, LevelLimit };

// Amounts by material template id.
using EquipMaterials = std::map<int, std::int64_t>;

// One attribute line of an item.
struct tagEquip_Attri_info {
    EQUIP_ATTRI_TYPE type{};
    std::string label;
    bool hidden = false; // not gained before unlockLevel
    int curLevel = 1;
    int unlockLevel = 1;
    float curValue = 0;
    float nextValue = 0;
};

// All attribute lines of an item.
struct tagEquip_Param {
    int id = kNoEquip;
    int level = 0;
    std::vector<tagEquip_Attri_info> attributes;
};

// The items to put on a hero.
struct tagRole_Change_Param {
    ROLE_BASE_TYPE hero = kNoRole;
    std::map<EQUIP_PART_TYPE, int> itemIds;
};

// The plan of one-key strengthening: target levels by item id, or why there are none.
struct tagRole_Strength_Param {
    ROLE_BASE_TYPE hero = kNoRole;
    EQUIP_STRG_FAILED_TYPE failure = EQUIP_STRG_FAILED_TYPE::None;
    std::map<int, int> targetLevels;
};

// How far one item gets in a trial run of strengthening.
struct tagEquip_Strength_Param {
    tagEquip_Strength_Param() = default;
    explicit tagEquip_Strength_Param(const tagTOOL_INFO& tool)
        : id(tool.id), templateId(tool.templateId), level(tool.level), maxLevel(tool.maxLevel), part(tool.part),
          reachedLevel(tool.level) {}

    int id = kNoEquip;
    int templateId = -1;
    int level = 0;
    int maxLevel = kMaxEquipLevel;
    bool needsBreak = false;
    EQUIP_PART_TYPE part = EQUIP_PART_TYPE::None;
    int reachedLevel = 0;
    bool canGoOn = true;
    bool materialsEnough = true;
};

} // namespace orvane
