#pragma once

#include "game/framework/Model.h"
#include "game/framework/utils/ValueUnit.h"

namespace orvane {

enum class SHOP_OBS_TYPE {
    GoldOffer,
    GoldBought, // with a bool: whether the purchase succeeded
};

// The shop's present offer of gold for diamonds.
class ShopModel : public Model<ShopModel> {
public:
    struct GoldOffer {
        int price = 0;
        ValueUnit gold;
    };

    const GoldOffer& getOfflineGold() const { return offer_; }
    void updateOfflineGold(int price, const ValueUnit& gold) {
        offer_ = {price, gold};
        notify(SHOP_OBS_TYPE::GoldOffer);
    }
    void onBuyGoldResult(bool ok) { notify(SHOP_OBS_TYPE::GoldBought, &ok); }

private:
    GoldOffer offer_;
};

} // namespace orvane
