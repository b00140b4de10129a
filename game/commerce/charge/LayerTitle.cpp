/*
 * Fills and refreshes the title bar shared by the recharge and VIP screens. A derived screen must
 * call initTitleUI() before it is entered, because onEnter() runs updateTitle(), which uses title_
 * unchecked. The open type decides whether going back hands over to the shop or just removes the
 * screen.
 */
#include "game/commerce/charge/LayerTitle.h"

#include "game/commerce/shop/ShopMainLayer.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

constexpr TextStyle kExperience{.font = font::Number, .color = colors::kBlack, .outline = Outline{colors::kWhite, 1}};

// The bar covers the current level only. With nowLevelExp 100, nextLevelExp 300 and vipExp 150 the
// span is 200, and 50 / 200 fills a quarter. A span of 0 gives an empty bar instead of a division
// by zero.
float percentOfLevel(const _tagMain_Info& player) {
    const int span =
        player.nextLevelExp > player.nowLevelExp ? player.nextLevelExp - player.nowLevelExp : player.nowLevelExp;
    return span > 0 ? LoadingBar::kFull * (player.vipExp - player.nowLevelExp) / span : 0;
}

} // namespace

void LayerTitle::initTitleUI(Node* title) {
    title_ = title;
    styleText(title, "Label_Exp", kExperience);
    for (const char* name : {"Label_Next1", "Label_Next2", "Label_Max", "Label_NextVip"})
        styleText(title, name, kBodyFont);
    onTap(title, "BTN_back", [this] { goBack(); });
    onTap(title, "BTN_tequan", [this] { btnJumClick(); });
    purse_.attach(title);
}

void LayerTitle::onEnter() {
    TransLayer::onEnter();
    updateTitle();
}

void LayerTitle::goBack() {
    openType_ == CHARGE_LAYER_OPEN_TYPE::Shop ? handOver(this, ShopMainLayer::create()) : removeNextFrame(this);
}

void LayerTitle::updateTitle() {
    const _tagMain_Info& player = *MainModel::getInstance()->getMainInfo();
    // No money left to pay means no next level, so the bar is full and Label_Max replaces the text
    // panel.
    const bool isTopLevel = player.nextLevelMoney < 1;
    title_->find<ImageView>("IMG_VipLv")->loadTexture(ResourceUtils::getVipImgPath(player.vipLv));
    title_->find<LoadingBar>("Bar_Vip")->setPercent(isTopLevel ? LoadingBar::kFull : percentOfLevel(player));
    setShown(title_, "Label_Max", isTopLevel);
    setShown(title_, "Panel_TextBase", !isTopLevel);

    setText(title_, "Label_Exp", StringFormat::format("%d/%d", player.vipExp, player.nextLevelExp));
    setText(title_, "Label_Next1", "再充" + std::to_string(player.nextLevelMoney));
    setText(title_, "Label_NextVip", "VIP" + std::to_string(player.vipLv + 1));
}

} // namespace orvane
