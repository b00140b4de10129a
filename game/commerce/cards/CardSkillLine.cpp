/*
 * Shows one skill of a card or deck, either open at its present level or locked with a preview of
 * what it will bring. The level that opens a skill is not stored: it is found by scanning the
 * template's CARDBASE rows for the first one that names the skill.
 */
#include "game/commerce/cards/CardSkillLine.h"

#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemFormulas.h"

namespace orvane {
namespace {

constexpr Color kLockedColor{121, 112, 100};
constexpr int kLastUnlockLevel = 29;

// Rows are tried in ascending order, so the first hit is the unlock level. If "skillid2" is empty
// at levels 1 to 4 and filled at 5, the row of level 5 comes back. Missing rows are passed over.
const RowData* firstRowNaming(int templateId, const std::string& column) {
    for (int level = 1; level <= kLastUnlockLevel; ++level) {
        const RowData* row = DataManager::getInstance()->searchCardBaseById(cardRowId(templateId, level));
        if (row && !row->getStringData(column).empty()) return row;
    }
    return nullptr;
}

} // namespace

void CardSkillLine::show(const RowData& row, bool owned) const {
    const std::string nameColumn = "skillid" + std::to_string(number);
    const RowData* unlock = firstRowNaming(row.getIntData("itemId"), nameColumn);
    const bool isOpen = unlock && owned && row.getIntData("Level") >= unlock->getIntData("Level");
    name->setVisible(unlock != nullptr);
    description->setVisible(unlock != nullptr);
    if (unlockHint) unlockHint->setVisible(unlock && !isOpen);
    if (!unlock) return;

    // A locked skill takes its texts from the unlock row, since the present row has none for it
    // yet. With unlock level 5, a card at level 3 shows the texts of level 5, and one at level 7
    // its own.
    const RowData& shown = isOpen ? row : *unlock;
    styleText(name, {.color = isOpen ? openColor : kLockedColor}, shown.getStringData(nameColumn));
    styleText(description, {.color = isOpen ? colors::kBlack : kLockedColor},
              shown.getStringData("SkillDescription" + std::to_string(number)));
}

} // namespace orvane
