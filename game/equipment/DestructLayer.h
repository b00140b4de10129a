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
    void showSlots(const EquipModel::Tools& tools);
    EquipModel::Tools chosen() const;
    Widget* slotButton(std::size_t slot);

    void onAddClicked(std::size_t slot);
    void onAddFinishCallback(tagTOOL_INFO* tool);
    void onOneKeyClicked();
    void onDestructClicked();
    void smelt();

    Widget* root_ = nullptr;
    std::vector<int> itemIds_; // by slot, without gaps
};

} // namespace orvane
