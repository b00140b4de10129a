#pragma once

#include "game/commerce/charge/LayerTitle.h"

namespace orvane {

class UIChargeNode;

// The recharge screen: one cell per diamond pack or monthly card. Whoever opens it adds it.
class LayerCharge final : public LayerTitle, public Observer {
public:
    static LayerCharge* create(CHARGE_LAYER_OPEN_TYPE openType) { return make<LayerCharge>(openType); }
    explicit LayerCharge(CHARGE_LAYER_OPEN_TYPE openType) : LayerTitle(openType) {}
    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void initUI();
    void btnJumClick() override;
    void updateList();

    ScrollView* list_ = nullptr;
    std::vector<UIChargeNode*> cells_; // made once, from the first list
};

} // namespace orvane
