#pragma once

#include "engine/ui/Button.h"
#include "game/equipment/gems/GemModel.h"
#include "game/framework/Engine.h"

namespace orvane {

// One gem on the gem screen: a framed stack in the bag, or bare in a slot or under the finger. It takes no touches of
// its own; the screen, which builds all of them anew at every redraw, listens for it.
class UIGem : public Button {
public:
    static constexpr Size kGridSize{130, 137};

    static UIGem* createCell(GemStone* stone, int amount);
    static UIGem* createBare(GemStone* stone) { return make<UIGem>(stone); }
    explicit UIGem(GemStone* stone);
    // The bare copy that is dragged or flies in this gem's stead.
    UIGem* createShadow() const { return createBare(stone_); }

    int getTemplateId() const { return stone_->templateId; }
    SLOT_INDEX getSlot() const { return static_cast<SLOT_INDEX>(stone_->gemType); }
    bool hasSlot() const { return getSlot() >= 0 && getSlot() < kGemSlotCount; }
    bool getIsInlay() const { return isInlay_; }
    void setIsInlay(bool inlay) { isInlay_ = inlay; }
    // Where a dragged copy returns to.
    Vec2 getOriPos() const { return oriPos_; }
    void setOriPos(Vec2 position) { oriPos_ = position; }

    // A gem that cannot be clicked is faint.
    void enableClick(bool enabled) { setBright(enabled); }
    bool getClickEnable() const { return isBright(); }
    // The look of a gem that is being held: lifted out of its frame.
    void setHeld(bool held);
    // Shows the mark of a new kind, or takes it away for good.
    void addNewAni(bool show);

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    void addDressing(Node* part, Vec2 offset, int z);
    void showDressing(bool shown);

    RefPtr<GemStone> stone_;
    std::vector<Node*> dressing_; // a cell's base, frame, amount and name
    Vec2 oriPos_;
    bool isInlay_ = false;
};

} // namespace orvane
