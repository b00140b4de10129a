/*
 * Fills a scroll list with one cell per gem goods and keeps it current. initUI builds the cells
 * from a template in the layout; afterwards MainModel events refresh the prices, and a finished
 * gem purchase opens a reward layer.
 */
#include "game/commerce/shop/ShopGemLayer.h"

#include "game/commerce/shop/Goods.h"
#include "game/commerce/shop/ShopMainLayer.h"
#include "game/commerce/shop/UIGemItem.h"
#include "game/equipment/gems/GemModel.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

constexpr int kRewardsZ = 17;

} // namespace

bool ShopGemLayer::init() {
    initUI();
    observe<MainModel, GemModel>();
    return TransLayer::init();
}

void ShopGemLayer::initUI() {
    addLayout(this, "UI_Store/UI_GemStore");
    styleText(this, "Label_Title", kScreenTitle);
    onTap(this, "BTN_back", [this] { handOver(this, ShopMainLayer::create()); });
    purse_.attach(this);

    auto* cellTemplate = find<Widget>("IMG_Base");
    for (const int goodsId : goodsOfType(GoodsType::Gem))
        cells_.push_back(UIGemItem::create(cellTemplate, goodsId));
    // Each cell clones the template in its constructor, so the template can leave the layout only
    // after the loop.
    cellTemplate->removeFromParent();
    stackCells(find<ScrollView>("ScrollView_shop"), {cells_.begin(), cells_.end()});
}

void ShopGemLayer::updateSelf(const ObserverEvent& event) {
    if (event.sender == MainModel::getInstance()) return updateUI();
    // The rewards go on the parent, as a sibling of this shop, so a shop without a parent skips
    // them.
    if (event.is(GemModel::getInstance(), GEM_OBS_TYPE::Bought) && getParent())
        getParent()->addChild(LayerGetElement::create(tagElementInfo::of(event.dataAs<GemPurchase>()->items), true),
                              kRewardsZ);
}

void ShopGemLayer::updateUI() {
    for (UIGemItem* cell : cells_)
        cell->updateUI();
}

} // namespace orvane
