#pragma once

#include "engine/ui/Widget.h"
#include "game/equipment/gems/GemSuitView.h"
#include "game/framework/ui/TransLayer.h"

#include <optional>

namespace orvane {

class UIGem;

// The gem screen: six slots round the crystal, the suit's stars, and the bag. A gem is inlaid by dragging it, through
// its tip, or by tapping a slot and then the gem. It takes turns with the hero list in the HUD's holder.
class GemLayer final : public TransLayer, public Observer {
public:
    static GemLayer* create() { return make<GemLayer>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    static constexpr SLOT_INDEX kNoSlot = -1;

    struct Slot {
        Panel* socket = nullptr; // holds the inlaid gem
        Text* name = nullptr;
        Text* value = nullptr;
    };

    // What the touch that began on a gem has turned out to be.
    enum class Gesture { Press, Swipe, Drag };

    // GemLayer.cpp: building and drawing.
    void initUI();
    void initSlot(SLOT_INDEX index);
    void updateUI();
    void updateSlot(SLOT_INDEX index);
    void updateBag();
    void recoveryValueColor();
    void showValueCompare(const UIGem* gem);

    // GemLayerTouch.cpp: the selection of a slot.
    void listenToSlot(SLOT_INDEX index);
    void selectSlot(SLOT_INDEX index);
    void clearSelection();
    // Dims the other slots, and the gems of the bag that `stays` turns down.
    void spotlight(SLOT_INDEX index, const std::function<bool(const UIGem*)>& stays);
    void starClick(SUIT_ATTRI_INDEX step);
    void processBlankClick(Widget* area, TouchEventType type);

    // GemLayerTouch.cpp: touches on a gem, and the moves they end in.
    void processGemTouch(UIGem* gem);
    bool onGemPressed(UIGem* gem, const Touch& touch);
    void onGemMoved(UIGem* gem, const Touch& touch);
    void onGemReleased(UIGem* gem, const Touch& touch);
    void beginDrag(UIGem* gem);
    void drop(UIGem* gem, Vec2 world);
    void onGemTapped(UIGem* gem);
    void lift(UIGem* gem);
    void putDown();
    void flyShadowTo(Vec2 destination, std::function<void()> onArrived = {});
    void moveToSlot(UIGem* gem);
    void moveToBag(const UIGem* gem);
    void doInlay(SLOT_INDEX index, int templateId);

    Widget* root_ = nullptr;
    Widget* board_ = nullptr; // the area within which gems move
    PageView* bag_ = nullptr;
    std::vector<UIGem*> bagGems_;
    std::array<Slot, kGemSlotCount> slots_;
    std::optional<GemSuitView> suit_;

    SLOT_INDEX selectedSlot_ = kNoSlot;
    Gesture gesture_ = Gesture::Press;
    bool bagScrolling_ = false;
    bool moving_ = false; // while the shadow flies, no touch is taken
    RefPtr<Node> lifted_; // the gem whose shadow is out; a redraw may have taken it off the screen
    UIGem* shadow_ = nullptr;
};

} // namespace orvane
