// How the gem screen answers touches on a gem: taps, swipes and drags, and the moves they end in.
#include "game/equipment/gems/ChooseGemLayer.h"
#include "game/equipment/gems/GemController.h"
#include "game/equipment/gems/GemLayer.h"
#include "game/equipment/gems/UIGem.h"
#include "game/framework/Screen.h"

#include <numbers>

namespace orvane {
namespace {

// Stands for an empty slot in the inlay message, and tells doInlay to take the gem out.
constexpr int kNoGem = -1;
constexpr float kStillDistance = 3;
// 15 degrees in radians, about 0.26, measured from the horizontal.
constexpr float kSteepestSwipe = 15 * std::numbers::pi_v<float> / 180;
constexpr float kLongPressSeconds = 0.2f;
constexpr float kFlightSeconds = 0.3f;
constexpr int kShadowZ = 20;
constexpr std::string_view kLongPressKey = "longPress";

} // namespace

// The listener and the long-press timer are the gem's own, so both end when a redraw removes it.
void GemLayer::processGemTouch(UIGem* gem, bool swallow) {
    gem->addTouchListener({
        .swallow = swallow,
        .began = [=, this](const Touch& touch) { return onGemPressed(gem, touch); },
        .moved = [=, this](const Touch& touch) { onGemMoved(gem, touch); },
        .ended = [=, this](const Touch& touch) { onGemReleased(gem, touch); },
        .cancelled =
            [=, this](const Touch&) {
                // The timer must be stopped here as well, or the gem could take on its held look
                // after the touch is gone.
                gem->unschedule(kLongPressKey);
                gem->setHeld(false);
                // A cancelled drag counts as a drop on the gem's own place, wherever the finger
                // was. Going through drop also undoes the dimming and the value comparison.
                if (gesture_ == Gesture::Drag) drop(gem, gem->getWorldBox().center());
            },
    });
}

// False leaves the touch to others. An accepted touch starts again as a Press, which matters
// because gesture_ is shared by all gems and still holds the outcome of the last touch.
bool GemLayer::onGemPressed(UIGem* gem, const Touch& touch) {
    if (moving_ || !gem->getClickEnable() || !isVisibleInTree() || !gem->hitTest(touch.location)) return false;
    hideSuitAttri();
    gesture_ = Gesture::Press;
    gem->scheduleOnce(
        kLongPressKey, [=, this] { longPressCall(gem); }, kLongPressSeconds);
    gem->addNewAni(false);
    return true;
}

// onGemMoved does not stop the timer, so a swipe or drag begun within the 0.2 seconds is filtered
// out here.
void GemLayer::longPressCall(UIGem* gem) {
    if (gesture_ == Gesture::Press && !moving_) gem->setHeld(true);
}

// The gesture is decided once, by the first step longer than 3 on either axis, and then stays. A
// step of (8, 1) is about 7 degrees and swipes a bag gem; (8, 4) is about 27 degrees and drags it.
// An inlaid gem has no page to scroll, so it is dragged in any direction.
void GemLayer::onGemMoved(UIGem* gem, const Touch& touch) {
    const Vec2 step{std::abs(touch.delta().x), std::abs(touch.delta().y)};
    // By the previous point too: a quick hand has left the gem with its very first move.
    const bool onGem = gem->hitTest(touch.location) || gem->hitTest(touch.previousLocation);
    if (gesture_ == Gesture::Press && onGem && std::max(step.x, step.y) > kStillDistance) {
        const bool swipes = !gem->getIsInlay() && std::atan2(step.y, step.x) <= kSteepestSwipe;
        gesture_ = swipes ? Gesture::Swipe : Gesture::Drag;
        if (!swipes) beginDrag(gem);
    }
    if (gesture_ == Gesture::Swipe) gem->interceptTouch(TouchEventType::Moved, touch);
    // Outside the board the shadow waits where it last was. The place is worked out from the start
    // of the touch rather than added up step by step, so the shadow catches up with the finger
    // when it returns.
    if (gesture_ == Gesture::Drag && board_->hitTest(touch.location))
        shadow_->setPosition(shadow_->getOriPos() + touch.location - touch.startLocation);
}

void GemLayer::onGemReleased(UIGem* gem, const Touch& touch) {
    gem->unschedule(kLongPressKey);
    // The held look needs no reset on this path, as enableDragShadow ended it when the drag began.
    if (gesture_ == Gesture::Drag) return drop(gem, touch.location);
    gem->setHeld(false);
    if (gesture_ == Gesture::Swipe) return gem->interceptTouch(TouchEventType::Ended, touch);
    // An inlaid gem counts as tapped wherever the finger lifts; a bag gem only if it lifts on the
    // gem.
    gem->getIsInlay() || gem->hitTest(touch.location) ? onGemTapped(gem) : clearSelection();
}

void GemLayer::setGemNormal() {
    for (UIGem* gem : bagGems_)
        gem->setHeld(false);
}

// The old selection is cleared before anything is dimmed, since clearing it would light everything
// again. Of the bag, only gems with the dragged one's tag stay enabled, and of the slots, only its
// own stays bright.
void GemLayer::beginDrag(UIGem* gem) {
    setGemNormal();
    clearSelection();
    disableGem(gem->getTag(), false);
    if (gem->hasSlot()) disableSlot(gem->getSlot());
    enableDragShadow(gem, true);
    showValueCompare(gem);
}

// The whole slot panel counts as a target, so a bag gem dropped anywhere on it goes to its own
// slot. Elsewhere kNoSlot is passed, which startMoveCall answers by flying the shadow back.
// Colours and dimming are restored before the move starts.
void GemLayer::drop(UIGem* gem, Vec2 world) {
    clearSelection();
    recoveryValueColor();
    startMoveCall(gem, checkEndSlotArea(world) ? gem->getSlot() : kNoSlot, checkEndPackTouch(world), kFlightSeconds);
}

bool GemLayer::checkEndSlotArea(Vec2 world) const {
    return root_->find("Panel_Slot")->containsWorldPoint(world);
}

bool GemLayer::checkEndPackTouch(Vec2 world) const {
    return bag_->hitTest(world);
}

// An inlaid gem opens its tip with the choice to take it out. A bag gem opens its tip with the
// choice to inlay it, unless a slot is selected: then the tap inlays at once, and the gem still
// goes to the slot of its own type.
void GemLayer::onGemTapped(UIGem* gem) {
    // The tip may stay open while a redraw replaces the gem.
    const RefPtr<UIGem> kept = gem;
    // kept is captured by value, so the callback itself holds a reference to the gem for as long
    // as the tip holds the callback.
    const auto inlay = [=, this] { startMoveCall(kept, kept->getSlot(), false, kFlightSeconds); };
    if (gem->getIsInlay()) {
        addChild(ChooseGemLayer::create(
            gem, [=, this] { unLoadGemCall(kept); }, true, [this] { unLoadGemCloseFunc(); }));
    } else if (selectedSlot_ == kNoSlot) {
        addChild(ChooseGemLayer::create(gem, inlay, false));
    } else {
        clearSelection();
        inlay();
    }
}

// The gem is inlaid and bound for the bag, so startMoveCall empties the slot at once, without a
// flight.
void GemLayer::unLoadGemCall(UIGem* gem) {
    unLoadGemCloseFunc();
    startMoveCall(gem, gem->getSlot(), true, kFlightSeconds);
}

void GemLayer::unLoadGemCloseFunc() {
    clearSelection();
    recoveryValueColor();
}

// A call that asks for the present state does nothing. That lets startMoveCall ask for a shadow
// after a drag, which already has one and flies on from where it was dropped, as well as after a
// tap, which has none yet.
void GemLayer::enableDragShadow(UIGem* gem, bool on) {
    if (on == (shadow_ != nullptr)) return;
    if (!on) {
        // The gem is touched before lifted_ is released, as that may be the last reference to it.
        gem->setOpacity(kOpaque);
        std::exchange(shadow_, nullptr)->removeFromParent();
        lifted_ = nullptr;
        return;
    }
    // The held look ends before the copy is made and the dimming comes after it, which keeps both
    // off the shadow.
    gem->setHeld(false);
    shadow_ = gem->cloneAs<UIGem>();
    shadow_->removeAllChildren();
    // A gem that is no longer on screen starts from the middle of the bag.
    const Node* origin = gem->isRunning() ? static_cast<Node*>(gem) : bag_;
    // The start is kept in the board's space, the shadow's parent. Drags are measured from it and
    // failed moves fly back to it.
    shadow_->setOriPos(board_->convertToNodeSpace(origin->getWorldBox().center()));
    shadow_->setPosition(shadow_->getOriPos());
    board_->addChild(shadow_, kShadowZ);
    gem->setOpacity(kDimmedOpacity);
    lifted_ = gem;
}

void GemLayer::startMoveCall(UIGem* gem, SLOT_INDEX index, bool toBag, float duration) {
    if (gem->getIsInlay() && toBag) {
        enableDragShadow(gem, false);
        return doInlay(gem->getSlot(), kNoGem);
    }
    enableDragShadow(gem, true);
    const Panel* socket = getSlotImgByIndex(index);
    // Only a bag gem sent to its own slot gets past this line. kNoSlot gives no socket, so a
    // missed drop turns back here.
    if (gem->getIsInlay() || !socket || index != gem->getSlot()) return flyShadowTo(shadow_->getOriPos(), duration);
    // The template id is taken now, so the landing does not depend on the gem widget, which a
    // redraw may replace in flight.
    flyShadowTo(board_->convertToNodeSpace(socket->getWorldBox().center()), duration,
                [this, index, templateId = gem->getTemplateId()] { doInlay(index, templateId); });
}

void GemLayer::flyShadowTo(Vec2 destination, float duration, std::function<void()> onArrived) {
    moving_ = true;
    // Touches are allowed again and the shadow is gone before onArrived runs, so the inlay starts
    // from a settled screen. lifted_ is read only on landing.
    const auto land = [this, onArrived = std::move(onArrived)] {
        moving_ = false;
        enableDragShadow(lifted_, false);
        if (onArrived) onArrived();
    };
    shadow_->runAction(act::sequence(act::ease(Ease::SineOut, act::moveTo(duration, destination)), act::call(land)));
}

// The model changes at once, the screen with the reply.
void GemLayer::doInlay(SLOT_INDEX index, int templateId) {
    GemModel* model = GemModel::getInstance();
    GemStone* stone = model->getGemById(templateId);
    // A late reply may have taken the gem out of the bag while it flew.
    if (templateId != kNoGem && (!stone || stone == model->checkSlotInlay(index))) return;
    model->slotInlayGem(index, stone);

    // The message carries the whole layout, one id per slot in slot order. With gem 7 alone in
    // slot 2 it is -1, -1, 7, -1, -1, -1.
    std::array<int, kGemSlotCount> inlay{};
    for (SLOT_INDEX slot = 0; slot < kGemSlotCount; ++slot) {
        const GemStone* inlaid = model->checkSlotInlay(slot);
        inlay[slot] = inlaid ? inlaid->templateId : kNoGem;
    }
    GemController::getInstance()->sendInlayMessage(inlay);
}

} // namespace orvane
