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

    // With `noTexts` the gem is bare: no amount, name, frame or base. Null for a null stone.
    static UIGem* create(const GemStone* stone, int num, bool noTexts);
    static UIGem* create(int templateId, GEM_TYPE type, const std::string& name, int num, bool noTexts) {
        return make<UIGem>(templateId, type, name, num, noTexts);
    }
    // A blank for a clone, which takes over the look and the place but is no gem of any kind.
    static UIGem* create() { return make<UIGem>(); }
    using Button::init;
    bool init(int templateId, GEM_TYPE type, const std::string& name, int num, bool noTexts);
    void copyProperties(const Node& source) override;

    int getTemplateId() const { return templateId_; }
    SLOT_INDEX getSlot() const { return static_cast<SLOT_INDEX>(gemType_); }
    bool hasSlot() const { return getSlot() >= 0 && getSlot() < kGemSlotCount; }
    bool getIsInlay() const { return isInlay_; }
    void setIsInlay(bool inlay) { isInlay_ = inlay; }
    // Where a dragged copy returns to.
    Vec2 getOriPos() const { return oriPos_; }
    void setOriPos(Vec2 position) { oriPos_ = position; }
    // The room that the gem takes on a page of the bag.
    Size getGridContentSize() const { return gridContentSize_; }
    void setGridContentSize(Size size) { gridContentSize_ = size; }

    // A gem that cannot be clicked is faint.
    void enableClick(bool enabled);
    bool getClickEnable() const { return clickEnable_; }
    void setClickEnable(bool enabled) { clickEnable_ = enabled; }
    // The look of a gem that is being held: lifted out of its frame.
    void setHeld(bool held);
    // Shows the mark of a new kind, or takes it away for good.
    void addNewAni(bool show);

protected:
    Widget* createBlank() const override { return create(); }
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    void dress(const std::string& name, int num);
    void addDressing(Node* part, Vec2 offset, int z);
    void showDressing(bool shown);

    int templateId_ = -1;
    GEM_TYPE gemType_{-1};
    std::vector<Node*> dressing_; // a cell's base, frame, amount and name
    Size gridContentSize_;
    Vec2 oriPos_;
    bool clickEnable_ = true;
    bool isInlay_ = false;
};

} // namespace orvane
