/*
 * Shows the pack and opens the follow-up screens for its items. The list is fetched from
 * EquipModel when the screen is built and again after each event that can change what the pack
 * holds. A tap leads to the equipment or the fragment popup, depending on the item's type. Leaving
 * the screen clears the new marks and tells the other observers.
 */
#include "game/equipment/EquipPackLayer.h"

#include "game/equipment/DestructLayer.h"
#include "game/equipment/EquipInfoLayer.h"
#include "game/equipment/EquipWidgets.h"
#include "game/equipment/FragmentInfoLayer.h"
#include "game/equipment/UIEquipItem.h"
#include "game/framework/Screen.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/scene/MainInfoLayer.h"

namespace orvane {

bool EquipPackLayer::init() {
    if (!TransLayer::init()) return false;
    setName("EquipPackLayer");
    initUI();
    // Comes after initUI, because updateSelf needs root_ to be set.
    observe<EquipModel>();
    return true;
}

void EquipPackLayer::initUI() {
    root_ = addLayout(this, "Ui_Equipment/Ui_Backpack");
    styleText(root_, "Label_Title", kScreenTitle);
    onTap(root_, "BTN_Close", dispose);
    onTap(root_, "BTN_Decomposition", [this] { onDestructClicked(); });
    initList();
}

void EquipPackLayer::dispose() {
    MainInfoLayer::closeToolbarScreen();
}

void EquipPackLayer::onExit() {
    // The marks are cleared before the event goes out, so observers read the new state. This
    // screen ignores that event and does not redraw while closing.
    EquipModel::getInstance()->setAllUnNew();
    EquipModel::getInstance()->notify(EQUIP_OBSERVER_TYPE::NewFlagsCleared);
    TransLayer::onExit();
}

void EquipPackLayer::updateSelf(const ObserverEvent& event) {
    using enum EQUIP_OBSERVER_TYPE;
    const auto type = event.typeAs<EQUIP_OBSERVER_TYPE>();
    // A smelting may be answered only after the player has come back here.
    if (type == ToolsUpdated || type == Strengthened || type == Smelted) initList();
}

void EquipPackLayer::initList() {
    // Fetched anew on each redraw instead of being kept, since the pointers of removed items no
    // longer hold. The call also refreshes the item states.
    const EquipModel::Tools tools = EquipModel::getInstance()->getPackToolList();
    UIEquipItem::showPages(root_->find<PageView>("PageView_Item"), tools,
                           [this](const tagTOOL_INFO* tool) { onItemClicked(tool); });
    setShown(root_, "Panel_Empty", tools.empty());
    showShiningStones(root_);
}

void EquipPackLayer::onItemClicked(const tagTOOL_INFO* tool) {
    // Items of other types open nothing.
    if (tool->itemTyp == item::Equipment)
        addChild(EquipInfoLayer::create(tool, EQUIP_INFO_OPEN_TYPE::Pack), kEquipPopupZ);
    if (tool->itemTyp == item::Material) addChild(FragmentInfoLayer::create(tool), kEquipPopupZ);
}

void EquipPackLayer::onDestructClicked() {
    handOver(this, DestructLayer::create());
}

} // namespace orvane
