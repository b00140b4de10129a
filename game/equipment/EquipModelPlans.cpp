/*
 * Works out what one-key replacement and one-key strengthening would do, without touching the
 * pack. Replacement asks for the best item of each part. Strengthening copies the materials into a
 * stock and the worn items into trials, then raises the trials in rounds until a round has nothing
 * left to try. The flags that calStrengthParam leaves on a trial later explain why no item could
 * be raised.
 */
#include "game/equipment/EquipModel.h"

#include "game/framework/data/ItemIds.h"

#include <algorithm>

namespace orvane {

namespace {

using Trials = std::vector<tagEquip_Strength_Param>;

bool trySpend(EquipMaterials& stock, const EquipMaterials& cost) {
    // All amounts are checked before any is taken, so a failed step leaves the stock whole. With
    // 50 of one material and 2 of another, a cost of 30 and 3 takes nothing. An empty cost
    // succeeds.
    for (const auto& [material, amount] : cost)
        if (stock[material] < amount) return false;
    for (const auto& [material, amount] : cost)
        stock[material] -= amount;
    return true;
}

void sortLowestFirst(Trials& trials) {
    std::ranges::sort(trials, {}, [](const auto& trial) { return std::pair(trial.reachedLevel, trial.part); });
}

// A shortage of materials on one item outranks a pending break-through, and the level limit is
// what remains when neither flag is set.
EQUIP_STRG_FAILED_TYPE whyStuck(const Trials& trials) {
    if (!std::ranges::all_of(trials, &tagEquip_Strength_Param::materialsEnough))
        return EQUIP_STRG_FAILED_TYPE::LacksMaterials;
    if (std::ranges::any_of(trials, &tagEquip_Strength_Param::needsBreak)) return EQUIP_STRG_FAILED_TYPE::NeedsBreak;
    return EQUIP_STRG_FAILED_TYPE::LevelLimit;
}

} // namespace

tagRole_Change_Param EquipModel::oneKeyReplace(ROLE_BASE_TYPE heroType) {
    tagRole_Change_Param plan{heroType};
    for (const auto& [part, wornId] : getRoleEquipMap(heroType))
        if (const int bestId = findBetterEquip(part, wornId); bestId != wornId) plan.itemIds[part] = bestId;
    return plan;
}

tagRole_Strength_Param EquipModel::oneKeyStrength(ROLE_BASE_TYPE heroType) {
    Trials trials;
    for (const tagTOOL_INFO* tool : getRoleEquipList(heroType))
        trials.emplace_back(*tool);
    if (trials.empty()) return {.failure = EQUIP_STRG_FAILED_TYPE::NothingWorn};

    EquipMaterials stock = getStrgMaterialList();
    // With levels 3, 4 and 5 the first round aims at 4 and raises only the first item; the second
    // aims at 5 and raises the two at 4. Each try either gains a level or clears canGoOn, so the
    // loop ends.
    for (bool tried = true; tried;) {
        tried = false;
        sortLowestFirst(trials);
        const int targetLevel = trials.front().reachedLevel + 1;
        for (tagEquip_Strength_Param& trial : trials) {
            if (trial.reachedLevel >= targetLevel || !trial.canGoOn) continue;
            calStrengthParam(targetLevel, stock, trial);
            tried = true;
        }
    }

    tagRole_Strength_Param plan{heroType};
    for (const tagEquip_Strength_Param& trial : trials)
        if (trial.reachedLevel > trial.level) plan.targetLevels[trial.id] = trial.reachedLevel;
    // A plan that raises at least one item keeps the failure at None, even if other items got
    // stuck.
    if (plan.targetLevels.empty()) plan.failure = whyStuck(trials);
    return plan;
}

EquipMaterials EquipModel::getStrgMaterialList() {
    EquipMaterials stock;
    for (const auto& [id, tool] : getToolMapList())
        if (tool.itemTyp == item::Material) stock.emplace(tool.templateId, tool.amount);
    // The stones are counted in MainModel, not in the pack, so the loop above does not bring them
    // in.
    stock.emplace(item::kShiningStone, getStrgMaterialNum(item::kShiningStone));
    return stock;
}

void EquipModel::calStrengthParam(int targetLevel, EquipMaterials& stock, tagEquip_Strength_Param& trial) {
    for (; trial.reachedLevel < targetLevel; ++trial.reachedLevel) {
        // At the level limit neither reason flag is set, which whyStuck reads as LevelLimit. Only
        // a paid step reaches the continue and so the increment; the other cases fall through and
        // stop the trial.
        if (trial.reachedLevel < trial.maxLevel) {
            if (isNeedBreak(trial.templateId, trial.reachedLevel))
                trial.needsBreak = true;
            else if (trySpend(stock, getStrengthCost(trial.templateId, trial.reachedLevel)))
                continue;
            else
                trial.materialsEnough = false;
        }
        trial.canGoOn = false;
        return;
    }
}

std::string EquipModel::getStrgFailShowTxt(EQUIP_STRG_FAILED_TYPE failure) {
    switch (failure) {
    case EQUIP_STRG_FAILED_TYPE::NothingWorn: return "别点了,哥,身上光着呢!";
    case EQUIP_STRG_FAILED_TYPE::LacksMaterials: return "材料不足!";
    case EQUIP_STRG_FAILED_TYPE::NeedsBreak: return "有装备需要突破!";
    case EQUIP_STRG_FAILED_TYPE::LevelLimit: return "强化等级上限!";
    case EQUIP_STRG_FAILED_TYPE::None: break;
    }
    return "";
}

} // namespace orvane
