/*
 * Runs the shop hub, whose buttons hand over to other shops, buy gold or play a video. init builds
 * the labels, then observes ShopModel and asks for the gold offer; the reply reaches the labels
 * through ShopModel and updateSelf. A successful purchase asks for a fresh offer by the same path.
 * A one-second schedule keeps the free-draw text current.
 */
#include "game/commerce/shop/ShopMainLayer.h"

#include "game/account/ads/ADManager.h"
#include "game/commerce/cards/CardModel.h"
#include "game/commerce/charge/LayerCharge.h"
#include "game/commerce/shop/DivinationCardLayer.h"
#include "game/commerce/shop/ShopController.h"
#include "game/commerce/shop/ShopGemLayer.h"
#include "game/commerce/shop/ShopModel.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/framework/utils/TimeFormat.h"
#include "game/player/scene/MainInfoLayer.h"

namespace orvane {
namespace {

void playVideo() {
    ADManager* ads = ADManager::getInstance();
    if (ads->isReadyPlay()) return ads->playVideo();
    // Only the cool-down is explained to the player; in other states that are not ready the tap
    // has no effect.
    if (ads->getState() == AD_STATE::CoolingDown) CustomPop::showUtf8("您观看视频过于频繁，请稍后再观看广告视频");
}

} // namespace

bool ShopMainLayer::init() {
    initUI();
    observe<ShopModel>();
    // Asked for after initUI and observe, because the answer is written into the labels by way of
    // the observer; until then both gold labels are blank.
    ShopController::getInstance()->handleGoldPrice();
    return TransLayer::init();
}

void ShopMainLayer::initUI() {
    addLayout(this, "UI_Store/UI_Store");
    styleText(this, "Label_Title", kScreenTitle);
    goldAmount_ = styleText(this, "Label_GetGold", kBodyFont, "");
    goldPrice_ = styleText(this, "Label_Cast", kBodyFont, "");
    setText(this, "Label_Get", std::to_string(ADManager::getInstance()->getADRewardsCount()));
    purse_.attach(this);
    freeDraw_ = find<Text>("Label_FreeDraw");
    showFreeDraw();
    schedule(
        "ShopMainLayer::showFreeDraw", [this] { showFreeDraw(); }, 1);

    onTap(this, "BTN_Close", MainInfoLayer::closeToolbarScreen);
    using enum BTN_SHOP_TAG;
    constexpr std::pair<const char*, BTN_SHOP_TAG> kButtons[] = {{"BTN_CardShop", Cards},      {"BTN_GemShop", Gems},
                                                                 {"BTN_FashionShop", Fashion}, {"BTN_GoldShop", Gold},
                                                                 {"BTN_Recharge", Recharge},   {"BTN_Video", Video}};
    for (const auto& [name, tag] : kButtons)
        onTap(this, name, [this, tag = tag] { btnClick(tag); });
}

void ShopMainLayer::btnClick(BTN_SHOP_TAG tag) {
    switch (tag) {
    case BTN_SHOP_TAG::Cards: return handOver(this, DivinationCardLayer::create());
    case BTN_SHOP_TAG::Gems: return handOver(this, ShopGemLayer::create());
    case BTN_SHOP_TAG::Fashion: return; // its door is locked
    case BTN_SHOP_TAG::Gold: return ShopController::getInstance()->handleBuyGold();
    case BTN_SHOP_TAG::Recharge: return handOver(this, LayerCharge::create(CHARGE_LAYER_OPEN_TYPE::Shop));
    case BTN_SHOP_TAG::Video: return playVideo();
    }
}

void ShopMainLayer::updateSelf(const ObserverEvent& event) {
    // The type can be cast without looking at the sender, because this layer observes ShopModel
    // alone.
    switch (event.typeAs<SHOP_OBS_TYPE>()) {
    case SHOP_OBS_TYPE::GoldOffer: return showGoldOffer();
    case SHOP_OBS_TYPE::GoldBought:
        // The bool is a parameter of onBuyGoldResult, so it is read now and not kept. A failure
        // leaves the present offer standing.
        if (!*event.dataAs<bool>()) return CustomPop::show("购买失败！");
        ShopController::getInstance()->handleGoldPrice();
        return CustomPop::show("购买成功！");
    }
}

// The card shop's door says when its next free draw comes, as the card shop itself counts it.
void ShopMainLayer::showFreeDraw() {
    const auto freeAt = static_cast<std::int64_t>(CardModel::getInstance()->getTimeStamp());
    // With freeAt 1000 and a server time of 940, waiting is 60 and the count-down shows; from 1000
    // on it is 0 or less and the draw is offered as free.
    const auto waiting = freeAt - LocalTimer::getInstance()->getCurServerTime();
    freeDraw_->setString(waiting <= 0 ? "可免费占卜一次" : formatTimeH(static_cast<int>(waiting)) + "后免费");
}

void ShopMainLayer::showGoldOffer() {
    const auto& [price, gold] = ShopModel::getInstance()->getOfflineGold();
    goldPrice_->setString(std::to_string(price));
    // One decimal is kept: a value of 12.34 reads 12.3, followed by its unit.
    goldAmount_->setString(StringFormat::format("%0.1lf", gold.getValue()) + gold.getUnit());
}

} // namespace orvane
