/*
 * Routes each item of a reply to the model that keeps its kind, looking the kind up in the item
 * table by template id. Only when all the entries have been handed over are the gem, card and
 * equipment models told to notify their observers, who therefore see the whole pack applied.
 */
#include "game/player/items/BackpackModel.h"

#include "game/commerce/cards/CardModel.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/gems/GemModel.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemIds.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

void handToOwner(JsonView entry) {
    const int templateId = entry["templateId"].asInt();
    const RowData* row = DataManager::getInstance()->searchToolById(templateId);
    // An id that the table does not know is skipped, and the rest of the pack still goes through.
    if (!row) return;
    const JsonView amount = entry["amount"];
    switch (row->getIntData("itemTyp")) {
    case item::Currency:
        // The shining stone is the only currency taken from here; the total overwrites the old
        // one.
        if (templateId == item::kShiningStone) MainModel::getInstance()->getMainInfo()->shiningStone = amount.asInt64();
        break;
    case item::Card:
    case item::Debris:
    case item::Deck: CardModel::getInstance()->parseGetCardProps(templateId, amount.asInt(), CardAmount::Total); break;
    case item::Gem: GemModel::getInstance()->addUpdateGemStone(templateId, amount.asInt(), false); break;
    case item::Equipment:
    case item::Material: EquipModel::getInstance()->addUpdateTool(entry, true); break;
    }
}

} // namespace

void BackpackModel::updateBackpack(JsonView pack) {
    // An empty pack sends no events.
    if (pack.empty()) return;
    for (const JsonView entry : pack)
        handToOwner(entry);
    // All three events go out for any pack that is not empty, whichever models received something.
    GemModel::getInstance()->notify(GEM_OBS_TYPE::BagChanged);
    CardModel::getInstance()->notify(CARD_DATA_EVENT::ItemsReceived);
    EquipModel::getInstance()->notify(EQUIP_OBSERVER_TYPE::ToolsUpdated);
}

} // namespace orvane
