/*
 * Reads the equipment tables to tell an item's attributes, costs, break-throughs and yields, and
 * sums the critical values of what a hero wears. Most lookups build a row id from template id and
 * level and tolerate a missing row. One attribute table links each type to its column and label,
 * so display lines and sums read the same data. The final critical values add the hero's own
 * share, gems, cards and worn equipment.
 */
#include "game/equipment/EquipModel.h"

#include "game/commerce/cards/CardModel.h"
#include "game/equipment/gems/GemModel.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemFormulas.h"
#include "game/framework/data/ItemIds.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/OrvaneRoleBase.h"
#include "game/player/heroes/RoleModel.h"

#include <algorithm>

namespace orvane {

namespace {

// Marks a column without a value, and is also what getBaseValue returns for a missing row or
// attribute. It must be filtered out before any arithmetic.
constexpr float kAbsent = -1;

struct Attribute {
    EQUIP_ATTRI_TYPE type;
    const char* column;
    const char* label;
    // Decides whether an attribute that is absent now is searched for at higher levels or simply
    // left out.
    bool unlocksLater;
};

// The order here is the order of the lines that getEquipAttriBaseInfos returns. A new attribute
// needs an entry here, or it has neither value nor label.
constexpr Attribute kAttributes[] = {
    {EQUIP_ATTRI_TYPE::HeroDamage, "conDamage", "星座秒伤:", false},
    {EQUIP_ATTRI_TYPE::HeroCritProb, "conCritical", "星座暴击率:", false},
    {EQUIP_ATTRI_TYPE::HeroCritRatio, "criCoe", "星座暴击倍率:", false},
    {EQUIP_ATTRI_TYPE::HeroSpeed, "autoCD", "星座攻速加成:", false},
    {EQUIP_ATTRI_TYPE::TransferToTap, "damTrans", "转化点击伤害:", true},
    {EQUIP_ATTRI_TYPE::TapCritProb, "tapCritical", "点击暴击率:", true},
    {EQUIP_ATTRI_TYPE::TapCritRatio, "tapcriCoe", "点击暴击伤害:", true},
    {EQUIP_ATTRI_TYPE::GoldDrop, "goldDrop", "金币掉落加成:", true},
};

const Attribute* findAttribute(EQUIP_ATTRI_TYPE type) {
    const auto* found = std::ranges::find(kAttributes, type, &Attribute::type);
    return found == std::end(kAttributes) ? nullptr : found;
}

const RowData* equipRow(int templateId, int level) {
    return DataManager::getInstance()->searchEquipById(EquipModel::constructEquipId(templateId, level));
}

} // namespace

std::vector<tagEquip_Attri_info> EquipModel::getEquipAttriBaseInfos(const tagTOOL_INFO* tool) {
    std::vector<tagEquip_Attri_info> lines;
    const RowData* row = equipRow(tool->templateId, tool->level);
    if (!row) return lines;

    for (const Attribute& attribute : kAttributes) {
        if (row->getFloatData(attribute.column) != kAbsent) {
            lines.push_back({.type = attribute.type});
        } else if (attribute.unlocksLater) {
            // The column is empty at the item's own level, so a level found here is a higher one.
            // Without one up to the item's limit, the attribute gets no line.
            const int unlockLevel = findHideAttriLv(tool->templateId, attribute.column, tool->level, tool->maxLevel);
            if (unlockLevel != -1)
                lines.push_back({.type = attribute.type, .hidden = true, .unlockLevel = unlockLevel});
        }
    }
    return lines;
}

tagEquip_Param EquipModel::getEquipParam(const tagTOOL_INFO* tool) {
    tagEquip_Param param{tool->id, tool->level, getEquipAttriBaseInfos(tool)};
    // At the limit the next level is the current one, so both values come out the same.
    const int nextLevel = std::min(tool->level + 1, tool->maxLevel);
    for (tagEquip_Attri_info& line : param.attributes) {
        const auto valueAt = [&](int level) {
            // A hidden line shows what it will be worth once unlocked: for an item at level 10
            // with an unlock at 20, both the current and the next value come from the row of level
            // 20.
            return getBaseValue(constructEquipId(tool->templateId, line.hidden ? line.unlockLevel : level), line.type);
        };
        line.label = getAttriDes(line.type);
        line.curLevel = tool->level;
        line.curValue = valueAt(tool->level);
        line.nextValue = valueAt(nextLevel);
    }
    return param;
}

int EquipModel::findHideAttriLv(int templateId, std::string_view column, int fromLevel, int toLevel) {
    // Both ends of the range must exist, while a missing row in between is merely skipped.
    if (!equipRow(templateId, fromLevel) || !equipRow(templateId, toLevel)) return -1;
    for (int level = fromLevel; level <= toLevel; ++level) {
        const RowData* row = equipRow(templateId, level);
        if (row && row->getFloatData(column) != kAbsent) return row->getIntData("equipLvl");
    }
    return -1;
}

// Takes a full row id, as constructEquipId builds it, not a template id. The unnamed last
// parameter has no effect on the result.
float EquipModel::getBaseValue(int rowId, EQUIP_ATTRI_TYPE type, EQUIP_PROMOTE_OP_TYPE) {
    const RowData* row = DataManager::getInstance()->searchEquipById(rowId);
    const Attribute* attribute = findAttribute(type);
    return row && attribute ? row->getFloatData(attribute->column) : kAbsent;
}

std::string EquipModel::getAttriDes(EQUIP_ATTRI_TYPE type) {
    const Attribute* attribute = findAttribute(type);
    return attribute ? attribute->label : "";
}

EquipMaterials EquipModel::getStrengthCost(int templateId, int level) {
    // The price stands in the row of the level being reached: going from 5 to 6 reads row 6.
    // Without that row the cost is empty.
    const RowData* next = equipRow(templateId, level + 1);
    return next ? equipStepCost(*next) : EquipMaterials{};
}

// Stones come from MainModel and other materials from their stack in the pack, so callers need not
// know where an amount is kept.
std::int64_t EquipModel::getStrgMaterialNum(int materialId) {
    if (materialId == item::kShiningStone) return MainModel::getInstance()->getShiningStone();
    const tagTOOL_INFO* stack = getToolInfoByPropId(materialId);
    return stack ? stack->amount : 0;
}

bool EquipModel::canEquipStrength(const tagTOOL_INFO* tool) {
    // The limit has to be checked as well, because an empty cost passes all_of and would look
    // affordable. Break-throughs are not considered here; isNeedBreak answers that.
    return tool->level < tool->maxLevel &&
           std::ranges::all_of(getStrengthCost(tool->templateId, tool->level),
                               [this](const auto& cost) { return getStrgMaterialNum(cost.first) >= cost.second; });
}

// The mark also stands in the row being reached: if row 10 has it, an item at level 9 needs the
// break-through. A missing row means no.
bool EquipModel::isNeedBreak(int templateId, int level) {
    const RowData* next = equipRow(templateId, level + 1);
    return next && next->getIntData("break") == 1;
}

int EquipModel::calEquipDesStone(const tagTOOL_INFO* tool) {
    DataManager* tables = DataManager::getInstance();
    return smeltingYield(*tables->getDTTools(), *tables->getDTEquip(), tool->templateId, tool->level);
}

std::int64_t EquipModel::getFragComNeedNum(int fragmentTemplateId) {
    return piecesToCompose(*DataManager::getInstance()->getDTTools(), fragmentTemplateId);
}

float EquipModel::sumWornAttribute(ROLE_BASE_TYPE heroType, EQUIP_ATTRI_TYPE type) {
    float sum = 0;
    // Skipping absent values matters because they are -1: worn values of 0.05, absent and 0.1 give
    // 0.15, not -0.85.
    for (const tagTOOL_INFO* tool : getRoleEquipList(heroType))
        if (const float value = getBaseValue(constructEquipId(tool->templateId, tool->level), type); value != kAbsent)
            sum += value;
    return sum;
}

float EquipModel::getRoleEquipCritProb(ROLE_BASE_TYPE heroType) {
    return sumWornAttribute(heroType, EQUIP_ATTRI_TYPE::HeroCritProb);
}

float EquipModel::getRoleEquipCritRatio(ROLE_BASE_TYPE heroType) {
    return sumWornAttribute(heroType, EQUIP_ATTRI_TYPE::HeroCritRatio);
}

float EquipModel::calRoleFinalCritProb(ROLE_BASE_TYPE heroType) {
    const OrvaneRoleBase* hero = RoleModel::getInstance()->getOrvaneBaseByType(heroType);
    if (!hero) return 0;
    // The card bonus is looked up by the hero's skin type, the equipment bonus by the hero type.
    // The sum is not capped here.
    return hero->getCritProb() + hero->getAddCritProbToSelf() + GemModel::getInstance()->getAddCritProbToOrvane() +
           CardModel::getInstance()->getCardSkillsValueByType(CARD_SKILLS_VALUE::CritProb,
                                                              ROLE_APPEND_TYPE{hero->getSkinType()}) +
           getRoleEquipCritProb(heroType);
}

// Built like calRoleFinalCritProb, with 0 for an unknown hero as well.
float EquipModel::calRoleFinalCritRatio(ROLE_BASE_TYPE heroType) {
    const OrvaneRoleBase* hero = RoleModel::getInstance()->getOrvaneBaseByType(heroType);
    if (!hero) return 0;
    return hero->getCritRatio() + hero->getAddCritRatioToSelf() + GemModel::getInstance()->getAddCritRatioToAll() +
           CardModel::getInstance()->getCardSkillsValueByType(CARD_SKILLS_VALUE::CritRatio,
                                                              ROLE_APPEND_TYPE{hero->getSkinType()}) +
           getRoleEquipCritRatio(heroType);
}

} // namespace orvane
