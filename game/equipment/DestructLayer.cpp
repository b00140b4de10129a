/*
 * Collects up to five items, shows how many stones they would yield and sends them off to be
 * smelted. The state is itemIds_, a list of ids by slot: adding, removing and one-key filling
 * change it and then call resetUI, which looks the items up in EquipModel again and redraws the
 * screen. Smelting empties the list without a redraw, and the model's Smelted event brings that
 * redraw later.
 */
#include "game/equipment/DestructLayer.h"

#include "game/equipment/EquipController.h"
#include "game/equipment/EquipPackLayer.h"
#include "game/equipment/EquipWidgets.h"
#include "game/equipment/UniPackLayer.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/ToolbarScreen.h"

namespace orvane {
namespace {

constexpr std::size_t kSlotCount = 5;
// The highest itemQua that is smelted without a question; a single piece of 3 or more brings up
// the confirmation.
constexpr int kBestUnaskedQuality = 2;
constexpr int kFlamesZ = 77;
constexpr TextStyle kYield{font::Number, 32, colors::kBlack, Outline{colors::kWhite}};
constexpr const char* kNothingToAdd = "已无可添加的装备!";

} // namespace

bool DestructLayer::init() {
    if (!TransLayer::init()) return false;
    setName("DestructLayer");
    initUI();
    observe<EquipModel>();
    return true;
}

void DestructLayer::initUI() {
    root_ = addLayout(this, "Ui_Equipment/Ui_Decomposition");
    styleText(root_, "Label_Title", kScreenTitle);
    styleText(root_, "Label_Tips1", kInkStyle);
    styleText(root_, "Label_Tips2", kInkStyle);
    for (DESTRUCT_SLOT_INDEX slot = 0; slot < kSlotCount; ++slot)
        onTap(slotButton(slot), [this, slot] { onAddClicked(slot); });
    onTap(root_, "BTN_back", [this] { handOver(this, EquipPackLayer::create()); });
    onTap(root_, "BTN_Add", [this] { onOneKeyClicked(); });
    onTap(root_, "BTN_Decomposition", [this] { onDestructClicked(); });
    resetUI();
}

void DestructLayer::updateSelf(const ObserverEvent& event) {
    // The slots are empty by now, unless the answer was so late that the player has filled them again.
    if (event.typeAs<EQUIP_OBSERVER_TYPE>() == EQUIP_OBSERVER_TYPE::Smelted) resetUI();
}

void DestructLayer::resetUI() {
    const EquipModel::Tools tools = chosen();
    // Writing the found ids back closes the gaps left by missing items, so that slot numbers and
    // list positions agree again.
    itemIds_ = EquipModel::idsOf(tools);
    for (DESTRUCT_SLOT_INDEX slot = 0; slot < kSlotCount; ++slot)
        updateAddSlotShow(slot, slot < tools.size() ? tools[slot] : nullptr);
    updateStoneNum();
}

void DestructLayer::updateAddSlotShow(DESTRUCT_SLOT_INDEX slot, const tagTOOL_INFO* tool) {
    showEquipIcon(slotButton(slot), tool);
}

void DestructLayer::updateStoneNum() {
    int yield = 0;
    for (const tagTOOL_INFO* tool : chosen())
        yield += EquipModel::calEquipDesStone(tool);
    styleText(root_, "Label_ItemNumber", kYield, std::to_string(yield));
    showShiningStones(root_);
}

EquipModel::Tools DestructLayer::chosen() const {
    return EquipModel::getInstance()->findTools(itemIds_);
}

Widget* DestructLayer::slotButton(DESTRUCT_SLOT_INDEX slot) {
    // Slots count from 0 here and from 1 in the layout, so slot 0 is BTN_AddItem1.
    return root_->find<Widget>("BTN_AddItem" + std::to_string(slot + 1));
}

void DestructLayer::onAddClicked(DESTRUCT_SLOT_INDEX slot) {
    // A tap on a filled slot takes its item out and the later ones move up: with ids 7, 8, 9, a
    // tap on slot 1 leaves 7, 9.
    if (slot < itemIds_.size()) {
        itemIds_.erase(itemIds_.begin() + static_cast<std::ptrdiff_t>(slot));
        return resetUI();
    }
    const EquipModel::Tools spare = EquipModel::getInstance()->getDestructShowList(chosen());
    if (spare.empty()) return toast(kNothingToAdd);
    const auto add = [this, slot](const tagTOOL_INFO* tool) { onAddFinishCallback(tool, slot); };
    addChild(UniPackLayer::create(UNI_PACK_OPEN_TYPE::Smelt, add, spare), kEquipPopupZ);
}

// An item that was picked for an empty slot goes to the first free one.
void DestructLayer::onAddFinishCallback(const tagTOOL_INFO* tool, DESTRUCT_SLOT_INDEX slot) {
    // The picker opens for empty slots alone, so this branch runs only if the list has grown past
    // the slot since then.
    if (slot < itemIds_.size())
        itemIds_[slot] = tool->id;
    else
        itemIds_.push_back(tool->id);
    resetUI();
}

void DestructLayer::onOneKeyClicked() {
    EquipModel::Tools weakest = EquipModel::getInstance()->getDestructList();
    // The min keeps resize from padding a shorter list with null pointers.
    weakest.resize(std::min(weakest.size(), kSlotCount));
    toast(weakest.empty() ? kNothingToAdd : "一键添加成功!");
    // This replaces whatever was chosen by hand, and an empty result clears the slots.
    itemIds_ = EquipModel::idsOf(weakest);
    resetUI();
}

void DestructLayer::onDestructClicked() {
    const EquipModel::Tools tools = chosen();
    if (tools.empty()) return toast("没有添加中的装备!");
    if (std::ranges::all_of(tools, [](const tagTOOL_INFO* tool) { return tool->itemQua <= kBestUnaskedQuality; }))
        return smelt();
    // The RefPtr keeps the layer alive while the question is open, so the callback still has an
    // object to work on.
    CustomPop::confirm("熔炼的装备中有高品质装备,是否继续?", [self = RefPtr<DestructLayer>(this)] { self->smelt(); });
}

// The slots keep their pictures until the reply.
void DestructLayer::smelt() {
    // The list is emptied before the request goes out, so a second tap during the wait finds
    // nothing to send and the same ids are not sent twice.
    const std::vector<int> ids = std::exchange(itemIds_, {});
    if (ids.empty()) return;
    Armature* flames = addCentered(root_->find("IMG_BaseItem"), createArmature("Ani_Brevikxingzuo_xingpan"), kFlamesZ);
    // The clip is named after the number of items, from "1" to "5".
    flames->play(std::to_string(ids.size()));
    flames->removeOnComplete();
    EquipController::getInstance()->sendDesMessage(ids);
}

} // namespace orvane
