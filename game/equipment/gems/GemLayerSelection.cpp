// How a slot of the gem screen is selected, and what that dims.
#include "game/equipment/gems/GemLayer.h"
#include "game/equipment/gems/UIGem.h"
#include "game/framework/Screen.h"

namespace orvane {
namespace {

constexpr float kSlotReach = 1.5f; // a slot takes touches in an area this many times its size

// The distance is taken from the socket's middle in its own space, so a slot 100 wide takes
// touches up to 75 to either side of it.
bool slotHitTest(const Node* socket, Vec2 world) {
    const Vec2 half = socket->getContentSize().center();
    const Vec2 fromMiddle = socket->convertToNodeSpace(world) - half;
    return std::abs(fromMiddle.x) <= half.x * kSlotReach && std::abs(fromMiddle.y) <= half.y * kSlotReach;
}

} // namespace

// A tap counts where it ends: lifted on the slot it selects it, lifted elsewhere or cancelled it
// clears the selection. moving_ is tested again at the end because a flight may have begun since
// the touch did.
void GemLayer::slotClick(Panel* socket) {
    socket->addTouchListener({
        .swallow = true,
        .began =
            [=, this](const Touch& touch) {
                if (moving_ || !isVisibleInTree() || !slotHitTest(socket, touch.location)) return false;
                hideSuitAttri();
                return true;
            },
        .ended =
            [=, this](const Touch& touch) {
                if (!moving_) slotHitTest(socket, touch.location) ? selectSlot(socket->getTag()) : clearSelection();
            },
        .cancelled =
            [this](const Touch&) {
                if (!moving_) clearSelection();
            },
    });
}

// clearSelection has to come first: it resets selectedSlot_, and the two disable calls only dim or
// disable, so whatever the last slot had dimmed would stay so.
void GemLayer::selectSlot(SLOT_INDEX index) {
    if (selectedSlot_ == index) return;
    clearSelection();
    selectedSlot_ = index;
    disableSlot(index);
    // A gem's slot number is its type, so this leaves just the gems that fit the slot enabled.
    disableGem(index, true);
    if (const int page = getGemPageIndex(index); page >= 0) bag_->scrollToPage(page);
}

void GemLayer::clearSelection() {
    selectedSlot_ = kNoSlot;
    enableSlot();
    enableGem();
}

void GemLayer::starClick(SUIT_ATTRI_INDEX step) {
    if (moving_) return;
    clearSelection();
    suit_->showDescription(step);
}

// Began resets the flag and a move over the bag sets it, so the end of a scroll keeps the selected
// slot while a plain tap clears it. The suit description is hidden in both cases.
void GemLayer::processBlankClick(TouchEventType type, blankClickTag tag) {
    if (type == TouchEventType::Began || type == TouchEventType::Moved)
        bagScrolling_ = type == TouchEventType::Moved && tag == blankClickTag::Bag;
    else
        unSelectedAll();
}

void GemLayer::unSelectedAll() {
    if (!bagScrolling_) clearSelection();
    hideSuitAttri();
}

void GemLayer::hideSuitAttri() {
    suit_->hideDescription();
}

Panel* GemLayer::getSlotImgByIndex(SLOT_INDEX index) const {
    return index >= 0 && index < kGemSlotCount ? slots_[index].socket : nullptr;
}

// The page is found as the gem's parent, so bag gems must be direct children of their page, and
// bagGems_ must follow the order of the pages for the first match to be on the first page.
int GemLayer::getGemPageIndex(SLOT_INDEX index) const {
    const auto first = std::ranges::find(bagGems_, index, &UIGem::getSlot);
    if (first == bagGems_.end()) return -1;
    const std::vector<Widget*>& pages = bag_->getPages();
    return static_cast<int>(std::ranges::find(pages, (*first)->getParent()) - pages.begin());
}

void GemLayer::enableSlot() {
    for (const Slot& slot : slots_)
        slot.socket->setOpacity(kOpaque);
}

void GemLayer::disableSlot(SLOT_INDEX index) {
    for (const Slot& slot : slots_)
        if (slot.socket->getTag() != index) slot.socket->setOpacity(kDimmedOpacity);
}

void GemLayer::enableGem() {
    for (UIGem* gem : bagGems_)
        gem->enableClick(true);
}

// Gems that match are left as they are, not enabled, so callers run enableGem first.
void GemLayer::disableGem(int value, bool byType) {
    for (UIGem* gem : bagGems_)
        if ((byType ? gem->getSlot() : gem->getTag()) != value) gem->enableClick(false);
}

} // namespace orvane
