#pragma once

#include "game/equipment/EquipParams.h"
#include "game/framework/Model.h"

namespace orvane {

enum class EQUIP_OBSERVER_TYPE { Initialised, ToolsUpdated, Strengthened, Changed, TakenOff, Smelted, NewFlagsCleared };

// The player's equipment: the pack, who wears what, what the tables say of each item, and the one-key plans.
// A worn item is recorded twice, in its `wearer` and in that hero's slot, and both sides move together.
class EquipModel : public Model<EquipModel>, public AbstractToolPack {
public:
    using Tools = std::vector<tagTOOL_INFO*>;

    void notify(EQUIP_OBSERVER_TYPE type, const void* data = nullptr);

    // --- The server's word (EquipModel.cpp)

    void initData(JsonView equips) override;
    void parseToolsUpdateData(JsonView data);
    void parseEquipDestructData(JsonView data);
    void parseEquipChangeData(JsonView data);
    void parseEquipStrgData(JsonView data);
    void parseEquipOffData(JsonView data);

    void setEquipBind(ROLE_BASE_TYPE heroType, int itemId);
    void setEquipOff(ROLE_BASE_TYPE heroType, int itemId);

    // --- What is worn and held (EquipModelLists.cpp)

    Tools getRoleEquipList(ROLE_BASE_TYPE heroType);
    // All four parts, with kNoEquip for an empty one.
    std::map<EQUIP_PART_TYPE, int> getRoleEquipMap(ROLE_BASE_TYPE heroType);
    int getRolePartEquip(ROLE_BASE_TYPE heroType, EQUIP_PART_TYPE part);
    static ROLE_APPEND_TYPE getEquipWearerType(const tagTOOL_INFO* tool);
    int getSameEquipNum(int templateId);
    int getEquipFragNum(int templateId);

    // Screens keep ids; those of items that have left the pack are skipped.
    Tools findTools(const std::vector<int>& ids);
    static std::vector<int> idsOf(const Tools& tools);

    // Everything, as the pack screen lists it.
    Tools getPackToolList();
    // Everything, the best of each part first.
    Tools getToolListInOrder();
    // The same, kept until the pack changes.
    const Tools& getCurToolListInOrder();
    // Unworn equipment, the weakest first.
    Tools getDestructList();
    Tools getDestructShowList(const Tools& chosen);
    // What the hero could put on that part instead.
    Tools getSamePartEquipList(ROLE_BASE_TYPE heroType, EQUIP_PART_TYPE part);
    static ToolState checkEquipState(const tagTOOL_INFO* tool);

    // The best item for the part that no other hero wears; `currentId` when there is no better one.
    static int findBetterEquip(EQUIP_PART_TYPE part, int currentId, const Tools& ordered);
    int findBetterEquip(EQUIP_PART_TYPE part, int currentId);
    bool canPartChange(ROLE_BASE_TYPE heroType, EQUIP_PART_TYPE part);
    bool canRoleChange(ROLE_BASE_TYPE heroType);
    bool hasChange();

    // --- What the tables say (EquipModelTables.cpp)

    static std::vector<tagEquip_Attri_info> getEquipAttriBaseInfos(const tagTOOL_INFO* tool);
    static tagEquip_Param getEquipParam(const tagTOOL_INFO* tool);
    // The first level in the range at which the column has a value, or -1.
    static int findHideAttriLv(int templateId, std::string_view column, int fromLevel, int toLevel);
    // -1 when the row or the attribute is missing.
    static float getBaseValue(int rowId, EQUIP_ATTRI_TYPE type,
                              EQUIP_PROMOTE_OP_TYPE = EQUIP_PROMOTE_OP_TYPE::Strengthen);
    static std::string getAttriDes(EQUIP_ATTRI_TYPE type);

    // The price of the step from `level` to the next.
    static EquipMaterials getStrengthCost(int templateId, int level);
    std::int64_t getStrgMaterialNum(int materialId);
    bool canEquipStrength(const tagTOOL_INFO* tool);
    static bool isNeedBreak(int templateId, int level);
    static bool isNeedBreak(const tagTOOL_INFO* tool) { return isNeedBreak(tool->templateId, tool->level); }
    // The shining stones that smelting the item yields.
    static int calEquipDesStone(const tagTOOL_INFO* tool);

    static std::int64_t getFragComNeedNum(int fragmentTemplateId);
    static std::int64_t getFragComNeedNum(const tagTOOL_INFO* tool) { return getFragComNeedNum(tool->templateId); }
    static bool canFragCompose(const tagTOOL_INFO* tool) { return tool->amount >= getFragComNeedNum(tool); }

    float getRoleEquipCritProb(ROLE_BASE_TYPE heroType);
    float getRoleEquipCritRatio(ROLE_BASE_TYPE heroType);
    // For display; the battle rolls by its own sums.
    float calRoleFinalCritProb(ROLE_BASE_TYPE heroType);
    float calRoleFinalCritRatio(ROLE_BASE_TYPE heroType);

    // --- Plans, which change nothing themselves (EquipModelPlans.cpp)

    tagRole_Change_Param oneKeyReplace(ROLE_BASE_TYPE heroType);
    // Raises the worn items level by level, the lowest first, from one stock.
    tagRole_Strength_Param oneKeyStrength(ROLE_BASE_TYPE heroType);
    EquipMaterials getStrgMaterialList();
    // Raises `trial` towards the target level, spending from `stock`, up to a break-through or the level limit.
    static void calStrengthParam(int targetLevel, EquipMaterials& stock, tagEquip_Strength_Param& trial);
    static std::string getStrgFailShowTxt(EQUIP_STRG_FAILED_TYPE failure);

    // The worn item that the replacement candidates compare themselves with.
    const tagEquip_Param& getCurCompareParam() const { return curCompareParam_; }
    void setCurCompareParam(tagEquip_Param param) { curCompareParam_ = std::move(param); }

private:
    void onPackChanged() override { orderedIsStale_ = true; }
    Tools allTools();
    float sumWornAttribute(ROLE_BASE_TYPE heroType, EQUIP_ATTRI_TYPE type);

    tagEquip_Param curCompareParam_;
    Tools ordered_;
    bool orderedIsStale_ = true;
};

} // namespace orvane
