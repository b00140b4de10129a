#pragma once

#include "game/equipment/EquipModel.h"
#include "game/framework/ui/TransLayer.h"

namespace orvane {

// Where up to five unworn pieces at a time are smelted into shining stones. It takes turns with the pack screen in the
// HUD's holder.
class DestructLayer final : public TransLayer, public Observer {
public:
    static DestructLayer* create() { return make<DestructLayer>(); }

    bool init() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    using DESTRUCT_SLOT_INDEX = std::size_t;

    void initUI();
    // Draws every slot and the counts, after dropping the items that have left the pack.
    void resetUI();
    void updateAddSlotShow(DESTRUCT_SLOT_INDEX slot, const tagTOOL_INFO* tool);
    void updateStoneNum();
    EquipModel::Tools chosen() const;
    Widget* slotButton(DESTRUCT_SLOT_INDEX slot);

    void onAddClicked(DESTRUCT_SLOT_INDEX slot);
    void onAddFinishCallback(const tagTOOL_INFO* tool, DESTRUCT_SLOT_INDEX slot);
    void onOneKeyClicked();
    void onDestructClicked();
    void smelt();

    Widget* root_ = nullptr;
    std::vector<int> itemIds_; // by slot, without gaps
};

} // namespace orvane
