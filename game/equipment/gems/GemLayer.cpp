/*
 * Builds the gem screen and redraws its slots and bag from GemModel. initUI finds the widgets once
 * and ties their touch handlers, so it has to run before updateUI, which fills them on opening and
 * again when an inlay is applied or gems are bought. A redraw makes new UIGem nodes for slots and
 * bag, so a pointer to one must not be used across it. Between redraws, showValueCompare recolours
 * a slot's value and recoveryValueColor sets the colours back.
 */
#include "game/equipment/gems/GemLayer.h"

#include "game/equipment/CellPages.h"
#include "game/equipment/EquipWidgets.h"
#include "game/equipment/gems/UIGem.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/heroes/RoleController.h"
#include "game/player/heroes/RoleLayer.h"
#include "game/player/scene/MainScene.h"
#include "game/social/guide/GuideManager.h"

namespace orvane {
namespace {

constexpr Color kHintColor{173, 144, 89};
constexpr Color kLossColor{248, 82, 82};
constexpr CellGrid kBagGrid{.rows = 2, .cellHeight = UIGem::kGridSize.height, .topMargin = 0, .rowGap = 8};
constexpr float kPageTurnShare = 0.3f;

} // namespace

bool GemLayer::init() {
    if (!TransLayer::init()) return false;
    setName("GemLayer");
    initUI();
    updateUI();
    observe<GemModel>();
    return true;
}

void GemLayer::initUI() {
    root_ = addLayout(this, "Ui_Role/Ui_Gem");
    styleText(root_, "Label_Title", kScreenTitle);
    styleText(root_, "Label_Tips1", {font::Body, 22, kHintColor, Outline{{119, 4, 4}}});
    styleText(root_, "Label_Tips2", {font::Body, 22, kHintColor});
    setShown(root_, "BTN_GemSynthesis", false);
    onTap(root_, "BTN_back", [this] { btnCloseClick(); });
    for (SLOT_INDEX index = 0; index < kGemSlotCount; ++index)
        initSlot(index);
    // updateUI calls through suit_, so it must be filled before the first redraw.
    suit_.emplace(root_, [this](SUIT_ATTRI_INDEX step) { starClick(step); });

    board_ = root_->find<Widget>("BASE_Information");
    bag_ = root_->find<PageView>("PageView_GemBag");
    bag_->setTurnDistance(kPageTurnShare);
    // Bag and board share one handler; the tag tells it which of them was touched.
    bag_->setTouchHandler([this](Widget*, TouchEventType type) { processBlankClick(type, blankClickTag::Bag); });
    board_->setTouchHandler([this](Widget*, TouchEventType type) { processBlankClick(type, blankClickTag::Board); });
}

void GemLayer::initSlot(SLOT_INDEX index) {
    // The layout counts its slots from 1, so index 0 is "Panel_GemSlot1".
    Node* panel = root_->find("Panel_GemSlot" + std::to_string(index + 1));
    styleText(panel, "Label_GEMeffect", kSmallInkStyle);
    slots_[index] = {.socket = panel->find<Panel>("Panel_GEM"),
                     .name = styleText(panel, "Label_GEMLevel", kSmallInkStyle),
                     .value = styleText(panel, "Label_GEMvalue", kSmallInkStyle)};
    // The tag is the slot's index, the same number that updateSlot gives to the gem lying in it.
    slots_[index].socket->setTag(index);
    slotClick(slots_[index].socket);
}

void GemLayer::btnCloseClick() {
    handOver(this, RoleLayer::create(kCrystalRole));
}

void GemLayer::onEnter() {
    TransLayer::onEnter();
    // Scheduled, so that the guide starts after onEnter has returned and not in the middle of it.
    scheduleOnce("GemLayer::onEnter", [] { GuideManager::getInstance()->startGuide(GuideScreen::Gems); });
}

void GemLayer::onExit() {
    // When the whole scene leaves, the player is logging out, and a request would only reconnect.
    if (MainScene::running()) {
        // The flags are cleared before observers are told, so what they read is already up to
        // date. This screen ignores that event and does not redraw itself while leaving.
        GemModel::getInstance()->setAllUnNew();
        GemModel::getInstance()->notify(GEM_OBS_TYPE::NewFlagsCleared);
        RoleController::getInstance()->sendSynDamageMsg();
    }
    TransLayer::onExit();
}

void GemLayer::updateSelf(const ObserverEvent& event) {
    const auto type = event.typeAs<GEM_OBS_TYPE>();
    if (type == GEM_OBS_TYPE::InlayApplied || type == GEM_OBS_TYPE::Bought) updateUI();
}

void GemLayer::updateUI() {
    // A drag ends with the gem that it began on; a shadow in flight goes on by itself.
    if (!moving_) enableDragShadow(lifted_, false);
    // Runs while the old gem nodes still exist; the slot and bag updates below replace them.
    clearSelection();
    for (SLOT_INDEX index = 0; index < kGemSlotCount; ++index)
        updateSlot(index);
    // Also wipes the gain and loss colours that a comparison left on the values.
    recoveryValueColor();
    updateBag();
    suit_->update();
}

void GemLayer::updateSlot(SLOT_INDEX index) {
    const Slot& slot = slots_[index];
    GemStone* stone = GemModel::getInstance()->checkSlotInlay(index);
    // Takes out the former gem only; the socket keeps its tag and its touch handler.
    slot.socket->removeAllChildren();
    const std::string bed = stone ? "socket_" : "empty_";
    slot.socket->setBackgroundImage(ResourceUtils::getGemIconImgPath(bed + std::to_string(index + 1)));
    // The cast relies on slots standing in the order of GEM_TYPE, so an empty slot can name the
    // kind it takes.
    slot.name->setString(stone ? stone->itemName : GemStone::getGemNameByType(static_cast<GEM_TYPE>(index)));
    slot.value->setString(stone ? stone->getEffectValueDes() : "+0%");
    if (!stone) return;

    UIGem* gem = addCentered(slot.socket, UIGem::create(stone, 1, true));
    gem->setIsInlay(true);
    gem->setTag(index);
    processGemTouch(gem, false); // a touch on it selects its slot as well
}

void GemLayer::updateBag() {
    // The pointers in this list belong to the pages about to be replaced, so it is emptied before
    // new gems are added.
    bagGems_.clear();
    for (const _Gem_Item& held : GemModel::getInstance()->getGemPackList()) {
        // The amount held includes the inlaid gem. Of 5 with one inlaid, 4 are spare, and with
        // maxSta 3 they fill cells of 3 and 1. A single gem that is inlaid leaves 0 and gets no
        // cell.
        const int spare = held.amount - (held.stone->getIsInlay() ? 1 : 0);
        for (const int amount : splitIntoStacks(spare, held.stone->maxSta))
            processGemTouch(bagGems_.emplace_back(UIGem::create(held.stone, amount, false)), true);
    }
    showCellPages(bag_, {bagGems_.begin(), bagGems_.end()}, kBagGrid);
    setShown(root_, "Label_Empty", bagGems_.empty());
    setShown(root_, "IMG_DotTrack", !bagGems_.empty());
}

UIGem* GemLayer::getGemUINodeByTag(int tag) const {
    // An empty bag has no pages, and the current index would then point at nothing.
    if (bag_->getPageCount() == 0) return nullptr;
    // Only the page in view is searched; a tag that is not on it, or a child of another type,
    // gives null.
    return dynamic_cast<UIGem*>(bag_->getPages()[bag_->getCurrentPageIndex()]->getChildByTag(tag));
}

void GemLayer::recoveryValueColor() {
    // Filled slots are black and empty ones grey.
    for (SLOT_INDEX index = 0; index < kGemSlotCount; ++index)
        colorText(slots_[index].value, GemModel::getInstance()->checkSlotInlay(index) ? colors::kBlack : colors::kGray);
}

void GemLayer::showValueCompare(const UIGem* gem) {
    GemModel* model = GemModel::getInstance();
    const GemStone* offered = model->getGemById(gem->getTemplateId());
    // An inlaid gem is not compared with itself, and one without a slot has no value label to
    // colour.
    if (!offered || gem->getIsInlay() || !gem->hasSlot()) return;
    const GemStone* inlaid = model->checkSlotInlay(gem->getSlot());
    Text* value = slots_[gem->getSlot()].value;
    // An empty slot makes any offer a gain. Against an inlaid 0.25, an offered 0.5 shows
    // kGainColor and an offered 0.125 shows kLossColor; equal values leave the label's colour
    // alone.
    if (!inlaid || inlaid->effectValue < offered->effectValue)
        colorText(value, kGainColor);
    else if (inlaid->effectValue > offered->effectValue)
        colorText(value, kLossColor);
}

} // namespace orvane
