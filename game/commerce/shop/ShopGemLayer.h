#pragma once

#include "game/commerce/CommerceWidgets.h"
#include "game/framework/ui/TransLayer.h"

namespace orvane {

class UIGemItem;

// The gem shop: one cell per gem goods. It stands in the shop hub's place until its back button.
class ShopGemLayer final : public TransLayer, public Observer {
public:
    static ShopGemLayer* create() { return make<ShopGemLayer>(); }
    bool init() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void initUI();
    void updateUI();

    DiamondPurse purse_;
    std::vector<UIGemItem*> cells_;
};

} // namespace orvane
