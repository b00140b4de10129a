// How the gem screen answers touches: selecting a slot, and tapping, swiping and dragging gems.
#include "game/equipment/gems/ChooseGemLayer.h"
#include "game/equipment/gems/GemController.h"
#include "game/equipment/gems/GemLayer.h"
#include "game/equipment/gems/UIGem.h"
#include "game/framework/Screen.h"

#include <numbers>

namespace orvane {
namespace {

constexpr int kNoGem = -1;
constexpr float kStillDistance = 3;
constexpr float kSteepestSwipe = 15 * std::numbers::pi_v<float> / 180;
constexpr float kLongPressSeconds = 0.2f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kSlotReach = 1.5f; // a slot takes touches in an area this many times its size
constexpr int kDimmedOpacity = 102;
constexpr int kShadowZ = 20;
constexpr std::string_view kLongPressKey = "longPress";

bool slotHitTest(const Node* socket, Vec2 world) {
    const Vec2 half = socket->getContentSize().center();
    const Vec2 fromMiddle = socket->convertToNodeSpace(world) - half;
    return std::abs(fromMiddle.x) <= half.x * kSlotReach && std::abs(fromMiddle.y) <= half.y * kSlotReach;
}

} // namespace

void GemLayer::listenToSlot(SLOT_INDEX index) {
    Node* socket = slots_[index].socket;
    socket->addTouchListener({
        .swallow = true,
        .began =
            [=, this](const Touch& touch) {
                if (moving_ || !isVisibleInTree() || !slotHitTest(socket, touch.location)) return false;
                suit_->hideDescription();
                return true;
            },
        .ended =
            [=, this](const Touch& touch) {
                if (!moving_) slotHitTest(socket, touch.location) ? selectSlot(index) : clearSelection();
            },
        .cancelled =
            [this](const Touch&) {
                if (!moving_) clearSelection();
            },
    });
}

void GemLayer::selectSlot(SLOT_INDEX index) {
    if (std::exchange(selectedSlot_, index) == index) return;
    const auto fits = [index](const UIGem* gem) { return gem->getSlot() == index; };
    spotlight(index, fits);

    const auto first = std::ranges::find_if(bagGems_, fits);
    if (first == bagGems_.end()) return;
    const std::vector<Widget*>& pages = bag_->getPages();
    bag_->scrollToPage(static_cast<int>(std::ranges::find(pages, (*first)->getParent()) - pages.begin()));
}

void GemLayer::clearSelection() {
    selectedSlot_ = kNoSlot;
    for (const Slot& slot : slots_)
        slot.socket->setOpacity(kOpaque);
    for (UIGem* gem : bagGems_)
        gem->enableClick(true);
}

void GemLayer::spotlight(SLOT_INDEX index, const std::function<bool(const UIGem*)>& stays) {
    for (const Slot& slot : slots_)
        slot.socket->setOpacity(index == kNoSlot || slot.socket->getTag() == index ? kOpaque : kDimmedOpacity);
    for (UIGem* gem : bagGems_)
        gem->enableClick(stays(gem));
}

void GemLayer::starClick(SUIT_ATTRI_INDEX step) {
    if (moving_) return;
    clearSelection();
    suit_->showDescription(step);
}

void GemLayer::processBlankClick(Widget* area, TouchEventType type) {
    if (type == TouchEventType::Began || type == TouchEventType::Moved) {
        bagScrolling_ = type == TouchEventType::Moved && area == bag_;
        return;
    }
    if (!bagScrolling_) clearSelection();
    suit_->hideDescription();
}

// The listener and the long-press timer are the gem's own, so both end when a redraw removes it.
void GemLayer::processGemTouch(UIGem* gem) {
    gem->addTouchListener({
        .swallow = !gem->getIsInlay(), // a touch on an inlaid gem selects its slot as well
        .began = [=, this](const Touch& touch) { return onGemPressed(gem, touch); },
        .moved = [=, this](const Touch& touch) { onGemMoved(gem, touch); },
        .ended = [=, this](const Touch& touch) { onGemReleased(gem, touch); },
        .cancelled =
            [=, this](const Touch&) {
                gem->unschedule(kLongPressKey);
                gem->setHeld(false);
                if (gesture_ == Gesture::Drag) drop(gem, gem->getWorldBox().center());
            },
    });
}

bool GemLayer::onGemPressed(UIGem* gem, const Touch& touch) {
    if (moving_ || !gem->getClickEnable() || !isVisibleInTree() || !gem->hitTest(touch.location)) return false;
    suit_->hideDescription();
    gesture_ = Gesture::Press;
    gem->scheduleOnce(
        kLongPressKey,
        [=, this] {
            if (gesture_ == Gesture::Press) gem->setHeld(true);
        },
        kLongPressSeconds);
    gem->addNewAni(false);
    return true;
}

void GemLayer::onGemMoved(UIGem* gem, const Touch& touch) {
    const Vec2 step{std::abs(touch.delta().x), std::abs(touch.delta().y)};
    // By the previous point too: a quick hand has left the gem with its very first move.
    const bool onGem = gem->hitTest(touch.location) || gem->hitTest(touch.previousLocation);
    if (gesture_ == Gesture::Press && onGem && std::max(step.x, step.y) > kStillDistance) {
        const bool swipes = !gem->getIsInlay() && std::atan2(step.y, step.x) <= kSteepestSwipe;
        gesture_ = swipes ? Gesture::Swipe : Gesture::Drag;
        if (!swipes) beginDrag(gem);
    }
    if (gesture_ == Gesture::Swipe) gem->forwardTouch(TouchEventType::Moved, touch);
    if (gesture_ == Gesture::Drag && board_->hitTest(touch.location))
        shadow_->setPosition(shadow_->getOriPos() + touch.location - touch.startLocation);
}

void GemLayer::onGemReleased(UIGem* gem, const Touch& touch) {
    gem->unschedule(kLongPressKey);
    if (gesture_ == Gesture::Drag) return drop(gem, touch.location);
    gem->setHeld(false);
    if (gesture_ == Gesture::Swipe) return gem->forwardTouch(TouchEventType::Ended, touch);
    gem->getIsInlay() || gem->hitTest(touch.location) ? onGemTapped(gem) : clearSelection();
}

void GemLayer::beginDrag(UIGem* gem) {
    selectedSlot_ = kNoSlot;
    spotlight(gem->hasSlot() ? gem->getSlot() : kNoSlot, [gem](const UIGem* other) { return other == gem; });
    lift(gem);
    showValueCompare(gem);
}

void GemLayer::drop(UIGem* gem, Vec2 world) {
    clearSelection();
    recoveryValueColor();
    if (gem->getIsInlay() && bag_->hitTest(world)) return moveToBag(gem);
    if (!gem->getIsInlay() && gem->hasSlot() && root_->find("Panel_Slot")->containsWorldPoint(world))
        return moveToSlot(gem);
    flyShadowTo(shadow_->getOriPos());
}

void GemLayer::onGemTapped(UIGem* gem) {
    const auto leaveSlot = [this] {
        clearSelection();
        recoveryValueColor();
    };
    // The tip may stay open while a redraw replaces the gem.
    const RefPtr<UIGem> kept = gem;
    if (gem->getIsInlay()) {
        const auto remove = [=, this] {
            leaveSlot();
            moveToBag(kept);
        };
        addChild(ChooseGemLayer::create(gem, remove, leaveSlot));
    } else if (selectedSlot_ == kNoSlot) {
        addChild(ChooseGemLayer::create(gem, [=, this] { moveToSlot(kept); }));
    } else {
        clearSelection();
        moveToSlot(gem);
    }
}

// Puts a bare copy, the shadow, over the gem, which stays behind dimmed.
void GemLayer::lift(UIGem* gem) {
    if (shadow_) return;
    shadow_ = gem->createShadow();
    // A gem that is no longer on screen starts from the middle of the bag.
    const Node* origin = gem->isRunning() ? static_cast<Node*>(gem) : bag_;
    shadow_->setOriPos(board_->convertToNodeSpace(origin->getWorldBox().center()));
    shadow_->setPosition(shadow_->getOriPos());
    board_->addChild(shadow_, kShadowZ);
    gem->setHeld(false);
    gem->setOpacity(kDimmedOpacity);
    lifted_ = gem;
}

void GemLayer::putDown() {
    if (!shadow_) return;
    std::exchange(shadow_, nullptr)->removeFromParent();
    std::exchange(lifted_, nullptr)->setOpacity(kOpaque);
}

void GemLayer::flyShadowTo(Vec2 destination, std::function<void()> onArrived) {
    moving_ = true;
    const auto land = [this, onArrived = std::move(onArrived)] {
        moving_ = false;
        putDown();
        if (onArrived) onArrived();
    };
    shadow_->runAction(
        act::sequence(act::ease(Ease::SineOut, act::moveTo(kFlightSeconds, destination)), act::call(land)));
}

void GemLayer::moveToSlot(UIGem* gem) {
    if (!gem->hasSlot()) return;
    lift(gem);
    const SLOT_INDEX index = gem->getSlot();
    flyShadowTo(board_->convertToNodeSpace(slots_[index].socket->getWorldBox().center()),
                [this, index, templateId = gem->getTemplateId()] { doInlay(index, templateId); });
}

void GemLayer::moveToBag(const UIGem* gem) {
    putDown();
    doInlay(gem->getSlot(), kNoGem);
}

// The model changes at once, the screen with the reply.
void GemLayer::doInlay(SLOT_INDEX index, int templateId) {
    GemModel* model = GemModel::getInstance();
    GemStone* stone = model->getGemById(templateId);
    // A late reply may have taken the gem out of the bag while it flew.
    if (templateId != kNoGem && (!stone || stone == model->checkSlotInlay(index))) return;
    model->slotInlayGem(index, stone);

    std::array<int, kGemSlotCount> inlay{};
    for (SLOT_INDEX slot = 0; slot < kGemSlotCount; ++slot) {
        const GemStone* inlaid = model->checkSlotInlay(slot);
        inlay[slot] = inlaid ? inlaid->templateId : kNoGem;
    }
    GemController::getInstance()->sendInlayMessage(inlay);
}

} // namespace orvane
