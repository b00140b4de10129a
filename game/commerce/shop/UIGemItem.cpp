/*
 * Shows one goods with its picture, text and two priced buttons. The constructor clones the
 * template and fills in the clone; updateUI later marks the prices afresh as the diamonds change.
 * A tap either sends the purchase through ShopController or offers the recharge screen.
 */
#include "game/commerce/shop/UIGemItem.h"

#include "game/commerce/charge/LayerCharge.h"
#include "game/commerce/shop/Goods.h"
#include "game/commerce/shop/ShopController.h"
#include "game/equipment/gems/GemStone.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/ui/CustomButton.h"
#include "game/framework/ui/CustomPop.h"

namespace orvane {
namespace {

constexpr float kGemScale = 1.5f;
constexpr int kRechargeZ = 27;
constexpr TextStyle kDescription{font::Body, 32, colors::kBlack};
constexpr TextStyle kEffect{font::Body, 22, colors::kBlack};

} // namespace

UIGemItem::UIGemItem(const Widget* cellTemplate, int goodsId) : goodsId_(goodsId) {
    Widget* body = cellTemplate->clone();
    body->setAnchorPoint(anchor::kBottomLeft);
    body->setPosition({});
    setContentSize(body->getContentSize());
    // The clone must be attached before initUI, which looks up its labels and buttons by name
    // under this cell.
    addChild(body);
    initUI();
}

void UIGemItem::initUI() {
    description_ = styleText(this, "Label_GemDes", kDescription);
    effect_ = styleText(this, "Label_Gemeffect", kEffect);
    const RowData* goods = DataManager::getInstance()->searchGoodsById(goodsId_);
    const auto fixedGems = StringFormat::intLists(goods ? goods->getStringData("item") : "");
    // The first number of the first list is the gem's template: {{501, 1}} shows gem 501. Without
    // one the goods is shown as a random gem. Both levels are checked, since front() on an empty
    // vector is undefined.
    fixedGems.empty() || fixedGems.front().empty() ? showRandomGem() : showFixedGem(fixedGems.front().front());

    addBuyButton("BTN_buyone", Batch::One);
    addBuyButton("BTN_buyten", Batch::Ten);
    updateUI();
}

void UIGemItem::showRandomGem() {
    description_->setString("随机获得一颗1-3级宝石");
    effect_->setVisible(false);
    Node* panel = find("Panel_Gem");
    addCentered(panel, Sprite::create(ResourceUtils::getShopImgPath("img_baoshi")))
        ->setContentSize(panel->getContentSize());
}

void UIGemItem::showFixedGem(int templateId) {
    addCentered(find("Panel_Gem"), Sprite::create(ResourceUtils::getIconToolsPath(templateId)))->setScale(kGemScale);
    const GemStone* gem = GemStone::create(templateId);
    description_->setString("获得一颗" + gem->itemName);
    effect_->setString(gem->itemInfo + gem->getEffectValueDes());
}

void UIGemItem::addBuyButton(const char* name, BTN_BUY_TAG batch) {
    CustomButton* button = CustomButton::create(find<Button>(name));
    onTap(button, [this, batch] { btnClick(batch); });
    const std::optional<int> price = goodsPrice(goodsId_, batch);
    prices_[batch] = styleText(button, "Label_Price", kCost, price ? std::to_string(*price) : "");
}

void UIGemItem::updateUI() {
    // With 100 diamonds and prices of 30 and 270, only the price for ten is marked. A batch
    // without a price has a blank label and passes canAfford.
    for (const auto& [batch, price] : prices_)
        markShortage(price, !canAfford(goodsId_, batch));
}

void UIGemItem::btnClick(BTN_BUY_TAG batch) const {
    if (canAfford(goodsId_, batch)) {
        ShopController::getInstance()->sendBuyGemMessage(goodsId_, batch);
        return;
    }
    // The callback captures nothing of the cell, so it does not depend on the cell still existing
    // when the player confirms.
    CustomPop::confirm("钻石不足,是否前往充值", [] {
        runningScene()->addChild(LayerCharge::create(CHARGE_LAYER_OPEN_TYPE::Elsewhere), kRechargeZ);
    });
}

} // namespace orvane
