/*
 * Answers what is worn, held, spare or better by reading the pack and the heroes' slots. Lists are
 * built from pointers into the pack map, then filtered and sorted by one of three keys. The
 * best-first list is cached and rebuilt on demand after a change; the search for better equipment
 * and the hints built on it, from one part up to all open heroes, rest on its order. The pointers
 * hold only while their items stay in the pack.
 */
#include "game/equipment/EquipModel.h"

#include "game/framework/data/ItemIds.h"
#include "game/player/heroes/OrvaneRoleBase.h"
#include "game/player/heroes/RoleModel.h"

#include <algorithm>
#include <tuple>

namespace orvane {

namespace {

int slotOf(const OrvaneRoleBase& hero, EQUIP_PART_TYPE part) {
    switch (part) {
    case EQUIP_PART_TYPE::Main: return hero.getMainEquip();
    case EQUIP_PART_TYPE::Vice: return hero.getViceEquip();
    case EQUIP_PART_TYPE::Badge: return hero.getBadgeEquip();
    case EQUIP_PART_TYPE::Decor: return hero.getDecorEquip();
    case EQUIP_PART_TYPE::None: break;
    }
    return kNoEquip;
}

// Tuples compare from left to right in ascending order, so negated fields put the highest first,
// and !isNew puts new items first because false sorts before true. The state leads, which is why
// getPackToolList refreshes it before sorting.
auto packOrder(const tagTOOL_INFO* tool) {
    return std::tuple(tool->state, tool->part, -tool->itemQua, -tool->level, !tool->isNew);
}

// Quality outranks level: quality 5 at level 1 gives (-5, -1) and comes before quality 4 at level
// 30 with (-4, -30). Among equals the worn item comes first, so findBetterEquip meets the current
// item before an equal spare and proposes no pointless swap.
auto bestFirstOrder(const tagTOOL_INFO* tool) {
    return std::tuple(tool->itemTyp, tool->part, -tool->itemQua, -tool->level, !tool->isWorn());
}

auto smeltingOrder(const tagTOOL_INFO* tool) {
    return std::tuple(tool->itemQua, tool->level, tool->part);
}

// Stable, so that equal items do not change places between two redraws.
EquipModel::Tools sortedBy(EquipModel::Tools tools, auto order) {
    std::ranges::stable_sort(tools, {}, order);
    return tools;
}

} // namespace

EquipModel::Tools EquipModel::getRoleEquipList(ROLE_BASE_TYPE heroType) {
    Tools worn;
    for (EQUIP_PART_TYPE part : kEquipParts)
        if (tagTOOL_INFO* tool = getToolInfoById(getRolePartEquip(heroType, part))) worn.push_back(tool);
    return worn;
}

std::map<EQUIP_PART_TYPE, int> EquipModel::getRoleEquipMap(ROLE_BASE_TYPE heroType) {
    std::map<EQUIP_PART_TYPE, int> worn;
    for (EQUIP_PART_TYPE part : kEquipParts)
        worn[part] = getRolePartEquip(heroType, part);
    return worn;
}

// The slot's id is looked up in the pack, so a slot whose item is gone counts as empty, as does an
// unknown hero.
int EquipModel::getRolePartEquip(ROLE_BASE_TYPE heroType, EQUIP_PART_TYPE part) {
    const OrvaneRoleBase* hero = RoleModel::getInstance()->getOrvaneBaseByType(heroType);
    const tagTOOL_INFO* tool = hero ? getToolInfoById(slotOf(*hero, part)) : nullptr;
    return tool ? tool->id : kNoEquip;
}

ROLE_APPEND_TYPE EquipModel::getEquipWearerType(const tagTOOL_INFO* tool) {
    const OrvaneRoleBase* hero = RoleModel::getInstance()->getOrvaneBaseByType(tool->wearer);
    return hero ? ROLE_APPEND_TYPE{hero->getSkinType()} : kNoSkin;
}

// Counts pack entries, not amounts: a stack of 30 counts as one.
int EquipModel::getSameEquipNum(int templateId) {
    return static_cast<int>(std::ranges::count(allTools(), templateId, &tagTOOL_INFO::templateId));
}

int EquipModel::getEquipFragNum(int templateId) {
    const tagTOOL_INFO* stack = getToolInfoByPropId(templateId);
    return stack ? static_cast<int>(stack->amount) : 0;
}

EquipModel::Tools EquipModel::findTools(const std::vector<int>& ids) {
    Tools tools;
    for (const int id : ids)
        if (tagTOOL_INFO* tool = getToolInfoById(id)) tools.push_back(tool);
    return tools;
}

std::vector<int> EquipModel::idsOf(const Tools& tools) {
    std::vector<int> ids;
    for (const tagTOOL_INFO* tool : tools)
        ids.push_back(tool->id);
    return ids;
}

EquipModel::Tools EquipModel::allTools() {
    Tools tools;
    for (auto& [id, tool] : getToolMapList())
        tools.push_back(&tool);
    return tools;
}

EquipModel::Tools EquipModel::getPackToolList() {
    for (auto& [id, tool] : getToolMapList())
        tool.state = checkEquipState(&tool);
    return sortedBy(allTools(), packOrder);
}

EquipModel::Tools EquipModel::getToolListInOrder() {
    return sortedBy(allTools(), bestFirstOrder);
}

const EquipModel::Tools& EquipModel::getCurToolListInOrder() {
    // The exchange reads and clears the flag in one step, so the sort runs once per change however
    // often the list is asked for. A later rebuild replaces the contents behind the returned
    // reference.
    if (std::exchange(orderedIsStale_, false)) ordered_ = getToolListInOrder();
    return ordered_;
}

EquipModel::Tools EquipModel::getDestructList() {
    Tools spare = allTools();
    // The state is worked out afresh, because the stored one is refreshed only when the pack list
    // is built. Materials drop out here too, as they are never Unworn.
    std::erase_if(spare, [](const tagTOOL_INFO* tool) { return checkEquipState(tool) != ToolState::Unworn; });
    return sortedBy(std::move(spare), smeltingOrder);
}

EquipModel::Tools EquipModel::getDestructShowList(const Tools& chosen) {
    Tools spare = getDestructList();
    // Items are matched by pointer, so the chosen ones must come from the current pack.
    for (const tagTOOL_INFO* tool : chosen)
        std::erase(spare, tool);
    return spare;
}

EquipModel::Tools EquipModel::getSamePartEquipList(ROLE_BASE_TYPE heroType, EQUIP_PART_TYPE part) {
    const Tools& ordered = getCurToolListInOrder();
    Tools candidates;
    // The ordering keeps items of one type and part side by side, so the walk can stop at the
    // first item of another part. Items worn by other heroes stay in, unlike in findBetterEquip.
    auto tool = std::ranges::find(ordered, part, &tagTOOL_INFO::part);
    for (; tool != ordered.end() && (*tool)->part == part; ++tool)
        if ((*tool)->wearer != heroType) candidates.push_back(*tool);
    return candidates;
}

ToolState EquipModel::checkEquipState(const tagTOOL_INFO* tool) {
    switch (tool->itemTyp) {
    case item::Material: return canFragCompose(tool) ? ToolState::Composable : ToolState::ShortOfPieces;
    case item::Equipment: return tool->isWorn() ? ToolState::Worn : ToolState::Unworn;
    default: return ToolState::Other;
    }
}

int EquipModel::findBetterEquip(EQUIP_PART_TYPE part, int currentId, const Tools& ordered) {
    // The first match wins, so the list must be in best-first order. Meeting the current item
    // before any spare means nothing beats it; with an empty slot, the first spare is taken.
    for (const tagTOOL_INFO* tool : ordered)
        if (tool->part == part && (!tool->isWorn() || tool->id == currentId)) return tool->id;
    return currentId;
}

int EquipModel::findBetterEquip(EQUIP_PART_TYPE part, int currentId) {
    return findBetterEquip(part, currentId, getCurToolListInOrder());
}

bool EquipModel::canPartChange(ROLE_BASE_TYPE heroType, EQUIP_PART_TYPE part) {
    const int wornId = getRolePartEquip(heroType, part);
    return findBetterEquip(part, wornId) != wornId;
}

bool EquipModel::canRoleChange(ROLE_BASE_TYPE heroType) {
    const OrvaneRoleBase* hero = RoleModel::getInstance()->getOrvaneBaseByType(heroType);
    return hero && hero->getOpenState() &&
           std::ranges::any_of(kEquipParts, [&](EQUIP_PART_TYPE part) { return canPartChange(heroType, part); });
}

bool EquipModel::hasChange() {
    return std::ranges::any_of(RoleModel::getInstance()->getOpenOrvaneBaseList(),
                               [this](const OrvaneRoleBase* hero) { return canRoleChange(hero->getType()); });
}

} // namespace orvane
