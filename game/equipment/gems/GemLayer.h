#pragma once

#include "engine/ui/Widget.h"
#include "game/equipment/gems/GemSuitView.h"
#include "game/equipment/gems/UIGem.h"
#include "game/framework/ui/TransLayer.h"

#include <optional>

namespace orvane {

// The gem screen: six slots round the crystal, the suit's stars, and the bag. A gem is inlaid by dragging it, through
// its tip, or by tapping a slot and then the gem. It takes turns with the hero list in the HUD's holder.
class GemLayer final : public TransLayer, public Observer {
public:
    static GemLayer* create() { return make<GemLayer>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(const ObserverEvent& event) override;

    // The gem with that tag on the bag's current page, or null.
    UIGem* getGemUINodeByTag(int tag) const;

private:
    static constexpr SLOT_INDEX kNoSlot = -1;
    static constexpr int kDimmedOpacity = 102;

    struct Slot {
        Panel* socket = nullptr; // holds the inlaid gem
        Text* name = nullptr;
        Text* value = nullptr;
    };

    // What the touch that began on a gem has turned out to be.
    enum class Gesture { Press, Swipe, Drag };

    enum class blankClickTag { Bag, Board };

    // GemLayer.cpp: building and drawing.
    void initUI();
    void initSlot(SLOT_INDEX index);
    void updateUI();
    void updateSlot(SLOT_INDEX index);
    void updateBag();
    void recoveryValueColor();
    void showValueCompare(const UIGem* gem);
    void btnCloseClick();

    // GemLayerSelection.cpp: the selection of a slot, and what it dims.
    void slotClick(Panel* socket);
    void selectSlot(SLOT_INDEX index);
    void clearSelection();
    void starClick(SUIT_ATTRI_INDEX step);
    void processBlankClick(TouchEventType type, blankClickTag tag);
    void unSelectedAll();
    void hideSuitAttri();
    // Null for an index that names no slot.
    Panel* getSlotImgByIndex(SLOT_INDEX index) const;
    // The first page of the bag with a gem for the slot, or -1.
    int getGemPageIndex(SLOT_INDEX index) const;
    void enableSlot();
    // Dims every slot but this one.
    void disableSlot(SLOT_INDEX index);
    void enableGem();
    // Disables the gems of the bag whose type, or else whose tag, is not `value`.
    void disableGem(int value, bool byType);

    // GemLayerTouch.cpp: touches on a gem, and the moves they end in.
    void processGemTouch(UIGem* gem, bool swallow);
    bool onGemPressed(UIGem* gem, const Touch& touch);
    void longPressCall(UIGem* gem);
    void onGemMoved(UIGem* gem, const Touch& touch);
    void onGemReleased(UIGem* gem, const Touch& touch);
    void setGemNormal();
    void beginDrag(UIGem* gem);
    void drop(UIGem* gem, Vec2 world);
    bool checkEndSlotArea(Vec2 world) const;
    bool checkEndPackTouch(Vec2 world) const;
    void onGemTapped(UIGem* gem);
    void unLoadGemCall(UIGem* gem);
    void unLoadGemCloseFunc();
    // The shadow is a bare copy that moves in the gem's stead, while the gem stays behind dimmed.
    void enableDragShadow(UIGem* gem, bool on);
    // A gem of the bag goes to its own slot and an inlaid one to the bag; sent anywhere else, it flies back.
    void startMoveCall(UIGem* gem, SLOT_INDEX index, bool toBag, float duration);
    void flyShadowTo(Vec2 destination, float duration, std::function<void()> onArrived = {});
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
    bool moving_ = false;  // while the shadow flies, no touch is taken
    RefPtr<UIGem> lifted_; // the gem whose shadow is out; a redraw may have taken it off the screen
    UIGem* shadow_ = nullptr;
};

} // namespace orvane
