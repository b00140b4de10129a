/*
 * Turns the server's answers into changes of the pack and of the heroes' slots, then tells
 * observers once per answer. The parse methods update, remove or move items, take over hero
 * values, and call notify last, so that listeners see the finished state. Binding and taking off
 * go through setEquipBind and setEquipOff, which also mark the sorted list as stale. Shining
 * stones in an answer go to MainModel as an amount instead of into the pack.
 */
#include "game/equipment/EquipModel.h"

#include "game/framework/data/ItemIds.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/OrvaneRoleBase.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {

namespace {

OrvaneRoleBase* findHero(ROLE_BASE_TYPE type) {
    return RoleModel::getInstance()->getOrvaneBaseByType(type);
}

ROLE_BASE_TYPE heroNamedIn(JsonView heroInfo) {
    return heroInfo["pedestalType"].asEnum<ROLE_BASE_TYPE>();
}

// Takes over the damage and attack interval that the server worked out for a hero.
void applyHeroValues(JsonView heroInfo) {
    OrvaneRoleBase* hero = findHero(heroNamedIn(heroInfo));
    if (!hero) return;
    // A value that the answer leaves out keeps what the hero already has.
    if (!heroInfo["atk"].isNull()) hero->setFinalDamage(ValueUnit(heroInfo["atk"].asDouble(), ""));
    if (!heroInfo["autoCD"].isNull()) hero->setAttackInterval(heroInfo["autoCD"].asFloat());
}

void setSlot(OrvaneRoleBase& hero, EQUIP_PART_TYPE part, int itemId) {
    switch (part) {
    case EQUIP_PART_TYPE::Main: return hero.setMainEquip(itemId);
    case EQUIP_PART_TYPE::Vice: return hero.setViceEquip(itemId);
    case EQUIP_PART_TYPE::Badge: return hero.setBadgeEquip(itemId);
    case EQUIP_PART_TYPE::Decor: return hero.setDecorEquip(itemId);
    case EQUIP_PART_TYPE::None: return;
    }
}

bool isShiningStone(JsonView serverItem) {
    return serverItem["templateId"].asInt() == item::kShiningStone;
}

} // namespace

void EquipModel::notify(EQUIP_OBSERVER_TYPE type, const void* data) {
    // Set before the observers run, because one of them may ask for the ordered list at once and
    // must not get the old one.
    orderedIsStale_ = true;
    Observable::notify(type, data);
}

void EquipModel::initData(JsonView equips) {
    if (equips.isNull()) return;
    // This destroys the items that the cached ordered list points to; the notify below makes sure
    // that list is rebuilt before it is used again.
    getToolMapList().clear();
    for (JsonView equip : equips)
        addUpdateTool(equip, false);
    setAllUnNew();
    notify(EQUIP_OBSERVER_TYPE::Initialised);
}

void EquipModel::parseToolsUpdateData(JsonView data) {
    if (data.isNull()) return;
    addUpdateTool(data["U"], true);
    addUpdateTool(data["N"], false);
    for (JsonView removed : data["D"])
        removeTool(removed["id"].asInt());
    notify(EQUIP_OBSERVER_TYPE::ToolsUpdated);
}

void EquipModel::parseEquipDestructData(JsonView data) {
    if (data.isNull()) return;
    if (!data["U"].isNull()) MainModel::getInstance()->setShiningStone(data["U"]["amount"].asInt64());
    for (int id : data["D"].asInts())
        removeTool(id);
    notify(EQUIP_OBSERVER_TYPE::Smelted);
}

void EquipModel::parseEquipChangeData(JsonView data) {
    if (data.isNull()) return;
    const JsonView wearer = data["pedestal_info"];
    // Runs before the binding, so that an id bound below does not lose its wearer again.
    for (int id : wearer["down_equips"].asInts())
        if (tagTOOL_INFO* displaced = getToolInfoById(id)) displaced->wearer = kNoRole;
    // The part's number, as text, is the key. An id that matches no item leaves the part as it
    // was, since setEquipBind returns early.
    for (EQUIP_PART_TYPE part : kEquipParts)
        setEquipBind(heroNamedIn(wearer), wearer["up_equips"][std::to_string(static_cast<int>(part))].asInt());
    applyHeroValues(wearer);
    applyHeroValues(data["downpedestal_info"]);
    notify(EQUIP_OBSERVER_TYPE::Changed);
}

void EquipModel::parseEquipStrgData(JsonView data) {
    if (data.isNull()) return;
    for (JsonView updated : data["U"]) {
        if (isShiningStone(updated))
            MainModel::getInstance()->setShiningStone(updated["amount"].asInt64());
        else
            addUpdateTool(updated, true);
    }
    for (JsonView usedUp : data["D"]) {
        // Stones listed as used up mean a total of zero, not an item to remove.
        if (isShiningStone(usedUp))
            MainModel::getInstance()->setShiningStone(0);
        else
            removeTool(usedUp["id"].asInt());
    }
    applyHeroValues(data["updatepedestal_info"]);
    notify(EQUIP_OBSERVER_TYPE::Strengthened);
}

void EquipModel::parseEquipOffData(JsonView data) {
    const JsonView wearer = data["pedestal_info"];
    applyHeroValues(wearer);
    setEquipOff(heroNamedIn(wearer), wearer["removeEquipId"].asInt());
    notify(EQUIP_OBSERVER_TYPE::TakenOff);
}

void EquipModel::setEquipBind(ROLE_BASE_TYPE heroType, int itemId) {
    OrvaneRoleBase* hero = findHero(heroType);
    tagTOOL_INFO* tool = getToolInfoById(itemId);
    if (!hero || !tool) return;
    // The old slot is emptied first: if the item is already on this same hero, the other order
    // would leave his slot empty.
    if (OrvaneRoleBase* previous = findHero(tool->wearer)) setSlot(*previous, tool->part, kNoEquip);
    setSlot(*hero, tool->part, itemId);
    tool->wearer = heroType;
    onPackChanged();
}

void EquipModel::setEquipOff(ROLE_BASE_TYPE heroType, int itemId) {
    OrvaneRoleBase* hero = findHero(heroType);
    tagTOOL_INFO* tool = getToolInfoById(itemId);
    // An item that has meanwhile gone to another hero stays there, and this hero's slot is not
    // touched.
    if (!hero || !tool || tool->wearer != heroType) return;
    setSlot(*hero, tool->part, kNoEquip);
    tool->wearer = kNoRole;
    onPackChanged();
}

} // namespace orvane
