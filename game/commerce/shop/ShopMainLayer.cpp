#include "game/commerce/shop/ShopMainLayer.h"

#include "game/account/ads/ADManager.h"
#include "game/commerce/charge/LayerCharge.h"
#include "game/commerce/shop/DivinationCardLayer.h"
#include "game/commerce/shop/ShopController.h"
#include "game/commerce/shop/ShopGemLayer.h"
#include "game/commerce/shop/ShopModel.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/scene/MainInfoLayer.h"

namespace orvane {
namespace {

void playVideo() {
    ADManager* ads = ADManager::getInstance();
    if (ads->isReadyPlay()) return ads->playVideo();
    if (ads->getState() == AD_STATE::CoolingDown) CustomPop::showUtf8("您观看视频过于频繁，请稍后再观看广告视频");
}

} // namespace

bool ShopMainLayer::init() {
    addLayout(this, "UI_Store/UI_Store");
    styleText(this, "Label_Title", kScreenTitle);
    goldAmount_ = styleText(this, "Label_GetGold", kBodyFont, "");
    goldPrice_ = styleText(this, "Label_Cast", kBodyFont, "");
    setText(this, "Label_Get", std::to_string(ADManager::getInstance()->getADRewardsCount()));
    purse_.attach(this);

    onTap(this, "BTN_Close", MainInfoLayer::closeToolbarScreen);
    onTap(this, "BTN_CardShop", [this] { handOver(this, DivinationCardLayer::create()); });
    onTap(this, "BTN_GemShop", [this] { handOver(this, ShopGemLayer::create()); });
    onTap(this, "BTN_Recharge", [this] { handOver(this, LayerCharge::create(CHARGE_LAYER_OPEN_TYPE::Shop)); });
    onTap(this, "BTN_GoldShop", [] { ShopController::getInstance()->handleBuyGold(); });
    onTap(this, "BTN_Video", playVideo);

    observe<ShopModel>();
    ShopController::getInstance()->handleGoldPrice();
    return TransLayer::init();
}

void ShopMainLayer::updateSelf(const ObserverEvent& event) {
    switch (event.typeAs<SHOP_OBS_TYPE>()) {
    case SHOP_OBS_TYPE::GoldOffer: return showGoldOffer();
    case SHOP_OBS_TYPE::GoldBought:
        if (!*event.dataAs<bool>()) return CustomPop::show("购买失败！");
        ShopController::getInstance()->handleGoldPrice();
        return CustomPop::show("购买成功！");
    }
}

void ShopMainLayer::showGoldOffer() {
    const auto& [price, gold] = ShopModel::getInstance()->getOfflineGold();
    goldPrice_->setString(std::to_string(price));
    goldAmount_->setString(StringFormat::format("%0.1lf", gold.getValue()) + gold.getUnit());
}

} // namespace orvane
