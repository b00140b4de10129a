#pragma once

#include "game/commerce/CommerceWidgets.h"
#include "game/framework/ui/TransLayer.h"

namespace orvane {

// The toolbar's shop: sells gold, offers the video, and gives its place in the HUD's holder to the other shops.
class ShopMainLayer final : public TransLayer, public Observer {
public:
    static ShopMainLayer* create() { return make<ShopMainLayer>(); }
    bool init() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    enum class BTN_SHOP_TAG { Cards, Gems, Fashion, Gold, Recharge, Video };

    void initUI();
    void btnClick(BTN_SHOP_TAG tag);
    void showGoldOffer();
    void showFreeDraw();

    DiamondPurse purse_;
    Text* goldAmount_ = nullptr;
    Text* goldPrice_ = nullptr;
    Text* freeDraw_ = nullptr;
};

} // namespace orvane
