#pragma once

#include "game/equipment/UIEquipItem.h"

namespace orvane {

// One row of the replacement chooser: an item held against the one worn in the slot, with a button to put it on or,
// if it is that one, to take it off. The row's tag is the item's id. Owned by a table cell.
class UIReplaceEquip : public Widget {
public:
    static UIReplaceEquip* create(ToolAction onReplace) { return make<UIReplaceEquip>(std::move(onReplace)); }
    explicit UIReplaceEquip(ToolAction onReplace);

    void updateParam(const tagTOOL_INFO* tool);

private:
    enum class REPLACE_EQUIP_BTN_TAG { Replace, TakeOff };

    void initUI();
    void showIcon(const tagTOOL_INFO* tool);
    void showComparison(const tagEquip_Param& candidate, const tagEquip_Param& worn);
    // A null line leaves the row blank.
    void showRow(int row, const tagEquip_Attri_info* line, float change);
    void onBtnClick(REPLACE_EQUIP_BTN_TAG tag);

    ToolAction onReplace_;
};

} // namespace orvane
