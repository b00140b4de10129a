/*
 * Sells card draws, one or ten at a time, and offers a single draw for free once a server time has
 * passed. LocalTimer's callbacks keep isFree_ and the labels current, and takeCardFunc() reads
 * that flag to choose between a free draw, a paid one and the offer to recharge. When CardModel
 * reports Drawn, the clock is set up again and the cards are shown.
 */
#include "game/commerce/shop/DivinationCardLayer.h"

#include "game/commerce/cards/CardModel.h"
#include "game/commerce/charge/LayerCharge.h"
#include "game/commerce/shop/Goods.h"
#include "game/commerce/shop/LayerGetCard.h"
#include "game/commerce/shop/ShopController.h"
#include "game/commerce/shop/ShopMainLayer.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/framework/utils/TimeFormat.h"

namespace orvane {
namespace {

// Both the displayed prices and the check of the player's funds use this id, while the order is
// sent with an id from goodsOfType().
constexpr int kPricedGoods = 101001;
constexpr const char* kPromisedBadge = "Image/Icon/Tools/img_pinzhi_3.png";
constexpr Vec2 kPromisedBadgePlace{120, 105};

std::string priceText(Batch batch) {
    const std::optional<int> price = goodsPrice(kPricedGoods, batch);
    // Goods without a price give an empty label instead of a number.
    return price ? std::to_string(*price) : "";
}

} // namespace

bool DivinationCardLayer::init() {
    initUICardZB();
    observe<CardModel>();
    watchFreeDrawTime();
    return TransLayer::init();
}

void DivinationCardLayer::initUICardZB() {
    addLayout(this, "UI_Store/UI_CardStore");
    styleText(this, "Label_Title", kScreenTitle);
    for (const char* name : {"Label_text1", "Label_Text2", "Label_Text3"})
        styleText(this, name, kBodyFont);
    styleText(this, "Label_Price1", kNumberFont, priceText(Batch::One));
    styleText(this, "Label_Price2", kNumberFont, priceText(Batch::Ten));
    purse_.attach(this);

    // The clock's first tick decides which of these show.
    countDown_ = styleText(this, "Label_Timing", kBodyFont);
    countDown_->setVisible(false);
    styleText(this, "Label_Timingend", kBodyFont)->setVisible(false);
    showSinglePrice(false);

    ImageView* badge = ImageView::create(kPromisedBadge);
    badge->setPosition(kPromisedBadgePlace);
    find("IMG_Buyten")->addChild(badge);

    onTap(this, "BTN_buyone", [this] { btnAdvanceClick(Btn_Type::DrawOne); });
    onTap(this, "BTN_buyten", [this] { btnAdvanceClick(Btn_Type::DrawTen); });
    onTap(this, "BTN_back", [this] { btnAdvanceClick(Btn_Type::Back); });
}

void DivinationCardLayer::watchFreeDrawTime() {
    // The stamp is the server time from which a single draw is free. It is read again after a
    // draw, so the clock follows the model's latest value.
    endTime = timeStamp = static_cast<std::int64_t>(CardModel::getInstance()->getTimeStamp());
    LocalTimer::getInstance()->addLocalTimerListener(this);
    LocalTimer::getInstance()->addTimeStampListener(this);
}

void DivinationCardLayer::timeTick(int elapsedSeconds) {
    const auto remaining = endTime - LocalTimer::getInstance()->getCurServerTime() - elapsedSeconds;
    // The flag must be set before openUITimer(), which picks the countdown or the free label by
    // it.
    isFree_ = remaining <= 0;
    openUITimer();
    if (isFree_) return;
    countDown_->setString("   " + formatTimeH(static_cast<int>(remaining)));
    showSinglePrice(true);
}

void DivinationCardLayer::timeOut() {
    isFree_ = true;
    openUITimer();
    showSinglePrice(false);
}

void DivinationCardLayer::openUITimer() {
    setShown(this, "Label_Timingend", isFree_);
    countDown_->setVisible(!isFree_);
}

void DivinationCardLayer::showSinglePrice(bool shown) {
    setShown(this, "IMG_Diam1", shown);
    setShown(this, "Label_Price1", shown);
}

void DivinationCardLayer::btnAdvanceClick(Btn_Type button) {
    button == Btn_Type::Back ? handOver(this, ShopMainLayer::create()) : takeCardFunc(button);
}

void DivinationCardLayer::takeCardFunc(Btn_Type button) {
    const Batch batch = button == Btn_Type::DrawTen ? Batch::Ten : Batch::One;
    const std::vector<int> draws = goodsOfType(GoodsType::Draw);
    // Without this return, back() below would be called on an empty vector, which is undefined.
    if (draws.empty()) return;
    // Only a single draw can be free; a batch of ten has to be affordable even while the free draw
    // is waiting.
    const bool free = isFree_ && batch == Batch::One;
    if (!free && !canAfford(kPricedGoods, batch)) return offerRecharge();
    ShopController::getInstance()->sendChouCardMessage(draws.back(), batch, free);
}

// The callback holds a counted reference, so the layer object still exists when the player
// answers, even if it has left the screen by then.
void DivinationCardLayer::offerRecharge() {
    // The question lies on the scene, so it may outlast the shop.
    CustomPop::confirm("您当前的钻石不足，是否前往充值？", [shop = RefPtr<Node>(this)] {
        shop->addChild(LayerCharge::create(CHARGE_LAYER_OPEN_TYPE::Elsewhere));
    });
}

void DivinationCardLayer::updateSelf(const ObserverEvent& event) {
    if (event.typeAs<CARD_DATA_EVENT>() != CARD_DATA_EVENT::Drawn) return;
    watchFreeDrawTime();
    showCardFunc(CardModel::getInstance()->getTakeCardData());
}

void DivinationCardLayer::showCardFunc(const std::vector<Get_Card_Info>& items) {
    // An empty result opens no card layer.
    if (!items.empty()) addChild(LayerGetCard::create(items), zorder::kTopmost);
}

} // namespace orvane
