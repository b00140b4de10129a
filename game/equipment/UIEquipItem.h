#pragma once

#include "engine/ui/Widget.h"
#include "game/equipment/EquipModel.h"
#include "game/framework/Engine.h"

namespace orvane {

class UIToolItem;

// What a screen does with the item that was picked; never called for one that has left the pack.
using ToolAction = std::function<void(tagTOOL_INFO*)>;

// One cell of the pack or the smelting chooser: a piece of equipment or one stack. Owned by its page.
class UIEquipItem : public Widget {
public:
    static UIEquipItem* create(const tagTOOL_INFO* tool, int shownAmount, ToolAction onPicked) {
        return make<UIEquipItem>(tool, shownAmount, std::move(onPicked));
    }
    UIEquipItem(const tagTOOL_INFO* tool, int shownAmount, ToolAction onPicked);

    // Fills the view with pages of four by four cells, one for each stack of the items.
    static void showPages(PageView* view, const EquipModel::Tools& tools, const ToolAction& onPicked);

    void onEnter() override;

private:
    void initUI(int templateId);
    void updateFromData();
    void showEquipment(const tagTOOL_INFO* tool);
    void showFragment(const tagTOOL_INFO* tool);
    void onClicked() override;

    int itemId_;
    int shownAmount_;
    ToolAction onPicked_;
    UIToolItem* icon_ = nullptr; // null for a template that the tables lack
};

} // namespace orvane
