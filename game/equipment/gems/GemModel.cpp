/*
 * Keeps the player's gems by kind and works out from them what is inlaid and which bonuses apply.
 * No slot table is stored: a stone carries an inlaid flag, and its type says which slot it fills,
 * so slots, suit steps and bonus values are all derived from the bag when asked for. Table data is
 * read on construction. Replies then change the bag first and the slots second, because only a
 * stone already in the bag can be inlaid, and observers are told last.
 */
#include "game/equipment/gems/GemModel.h"

#include "game/framework/data/DataManager.h"

#include <algorithm>
#include <limits>

namespace orvane {

namespace {

// The GEMEFFECT column that holds the bonus of a suit step.
const char* suitColumn(SUIT_ATTRI_INDEX step) {
    // Indexed by step. The size check keeps a suit table with more than four rows from reading
    // past the end.
    constexpr const char* kColumns[] = {"GoldDrop", "time", "ConToTapDamage", "ConDamage"};
    return step < std::ssize(kColumns) ? kColumns[step] : "";
}

// A row whose GemType is -1 is some other tool, and an id without a row is refused too.
bool isGem(int templateId) {
    const RowData* tool = DataManager::getInstance()->searchToolById(templateId);
    return tool && tool->getIntData("GemType") != -1;
}

} // namespace

void GemModel::initLocal() {
    DataManager* tables = DataManager::getInstance();
    for (const auto& [id, row] : *tables->getDTGemSuit()->getTableData()) {
        // Steps are numbered from 0 in the order the table yields its rows; the size is read
        // before the new entry makes the map grow.
        const auto step = static_cast<SUIT_ATTRI_INDEX>(suitMap_.size());
        const RowData* effect = tables->searchGemEffectById(id);
        suitMap_[step] = {id, row.getIntData("Level"), row.getStringData("Des1"), row.getStringData("Des2"),
                          effect ? effect->getFloatData(suitColumn(step)) : 0};
    }
}

// Amounts are added to what is held, so this belongs on a bag not yet filled.
void GemModel::initData(JsonView gems) {
    if (gems.isNull()) return;
    for (JsonView gem : gems["items"])
        addUpdateGemStone(gem["templateId"].asInt(), gem["amount"].asInt(), true);
    for (int templateId : gems["inlay"].asInts())
        if (GemStone* stone = getGemById(templateId)) stone->setIsInlay(true);
    // New entries start out flagged as new, so what the player already owned is unflagged here.
    // Storing the suit count likewise keeps the gem screen from celebrating steps reached earlier.
    setAllUnNew();
    preSuitAttriNum_ = checkoutSuitAttri();
}

// Amounts here replace the old ones, and 0 removes the kind. The position in the inlay list is the
// slot, and an id that is not in the bag empties it.
void GemModel::parseInlayData(JsonView data) {
    if (data.isNull()) return;
    for (JsonView gem : data["gem"])
        addUpdateGemStone(gem["templateId"].asInt(), gem["amount"].asInt(), false);
    SLOT_INDEX slot = 0;
    for (int templateId : data["inlay"].asInts())
        slotInlayGem(slot++, getGemById(templateId));
    notify(GEM_OBS_TYPE::InlayApplied);
}

void GemModel::parseBuyGemData(JsonView data) {
    if (data.isNull()) return;
    GemPurchase purchase{.idx = data["idx"].asInt()};
    for (JsonView good : data["goodsList"]) {
        const auto [templateId, amount] =
            purchase.items.emplace_back(good["templateId"].asInt(), good["amount"].asInt());
        // What is no gem is refused by the bag but stays in the purchase that observers get.
        addUpdateGemStone(templateId, amount, true);
    }
    // The purchase is a local, so an observer must copy whatever it wants to keep.
    notify(GEM_OBS_TYPE::Bought, &purchase);
}

// Also false for a negative amount, and for 0 of a kind not held.
bool GemModel::addUpdateGemStone(int templateId, int amount, bool add) {
    if (amount < 0 || !isGem(templateId)) return false;

    _Gem_Item* held = getGemItemById(templateId);
    if (!held) {
        if (amount > 0) gemBag_[templateId] = {.stone = GemStone::create(templateId), .amount = amount};
        return amount > 0;
    }
    // Adding stops at the largest int instead of overflowing: 5 held plus 3 gives 8, while one
    // below the limit plus 10 gives the limit.
    held->amount = add ? held->amount + std::min(amount, std::numeric_limits<int>::max() - held->amount) : amount;
    // Erasing the entry keeps the rule that no kind is held with 0 pieces. held must not be used
    // after this.
    if (held->amount == 0) removeGemStoneAll(templateId);
    return true;
}

// The pointer leads into the map and holds until that kind is removed.
_Gem_Item* GemModel::getGemItemById(int templateId) {
    const auto found = gemBag_.find(templateId);
    return found == gemBag_.end() ? nullptr : &found->second;
}

GemStone* GemModel::getGemById(int templateId) {
    const _Gem_Item* held = getGemItemById(templateId);
    return held ? held->stone.get() : nullptr;
}

std::vector<_Gem_Item> GemModel::getGemPackList() const {
    std::vector<_Gem_Item> gems;
    for (const auto& [templateId, gem] : gemBag_)
        gems.push_back(gem);
    std::ranges::sort(gems, {}, [](const _Gem_Item& gem) { return std::pair(gem.stone->gemType, gem.stone->level); });
    return gems;
}

void GemModel::setAllUnNew() {
    for (auto& [templateId, gem] : gemBag_)
        gem.isNew = false;
}

bool GemModel::hasActived() const {
    return std::ranges::any_of(gemBag_, [](const auto& entry) { return entry.second.isNew; });
}

void GemModel::slotInlayGem(SLOT_INDEX slot, GemStone* stone) {
    if (slot >= kGemSlotCount) return;
    // The old stone is cleared before the new one is set, so inlaying the same stone again leaves
    // it inlaid.
    if (GemStone* previous = checkSlotInlay(slot)) previous->setIsInlay(false);
    if (stone) stone->setIsInlay(true);
}

// Finds the slot's gem by its type, which relies on at most one stone of a type being flagged as
// inlaid.
GemStone* GemModel::checkSlotInlay(SLOT_INDEX slot) const {
    for (const auto& [templateId, gem] : gemBag_)
        if (gem.stone->getIsInlay() && gem.stone->gemType == static_cast<GEM_TYPE>(slot)) return gem.stone;
    return nullptr;
}

// The weakest gem decides, and one empty slot means no step at all. The last step that passes
// wins, so levels must rise with the steps: if they asked for 1, 3, 5 and 7, a weakest gem of
// level 4 would give 2.
int GemModel::checkoutSuitAttri() const {
    int weakest = std::numeric_limits<int>::max();
    for (SLOT_INDEX slot = 0; slot < kGemSlotCount; ++slot) {
        const GemStone* stone = checkSlotInlay(slot);
        if (!stone) return 0;
        weakest = std::min(weakest, stone->level);
    }

    int active = 0;
    for (const auto& [step, suit] : suitMap_)
        if (suit.level <= weakest) active = step + 1;
    return active;
}

float GemModel::getSuitAttriValue(SUIT_ATTRI_INDEX step) const {
    // Steps count from 0 and the result from 1, so with 2 active, steps 0 and 1 pay and step 2
    // gives 0.
    return suitMap_.contains(step) && checkoutSuitAttri() > step ? suitMap_.at(step).value : 0;
}

void GemModel::getSuitAttriDes(std::string& des1, std::string& des2, SUIT_ATTRI_INDEX step) const {
    const bool exists = suitMap_.contains(step);
    des1 = exists ? suitMap_.at(step).des1 : "";
    des2 = exists ? suitMap_.at(step).des2 : "";
}

float GemModel::getGemEffectValue(GEM_TYPE type) const {
    const GemStone* stone = checkSlotInlay(static_cast<SLOT_INDEX>(type));
    return stone ? stone->effectValue : 0;
}

} // namespace orvane
