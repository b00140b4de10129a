/*
 * Pages through the VIP levels, showing the privileges, gifts and prices of the one in
 * shownLevel_, and sells its pack. The arrows change shownLevel_ and redraw everything through
 * updateVipShowInfo(), which also runs on entering and on VipInfo. A purchase is checked here,
 * then sent to the server; the rewards and the button's new state follow only with VipPackBought.
 */
#include "game/commerce/charge/LayerVip.h"

#include "game/commerce/charge/ChargeController.h"
#include "game/commerce/charge/ChargeModel.h"
#include "game/commerce/charge/LayerCharge.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/SimpleRichText.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/MainModel.h"
#include "game/player/items/UIToolItem.h"

namespace orvane {
namespace {

// The last level that can be paged to while the model holds no packs.
constexpr int kTopLevelWithoutPacks = 16;
constexpr float kIconScale = 0.8f;
constexpr float kIconGap = 18;

constexpr int kPrivilegeFontSize = 24;
constexpr float kPrivilegeLineHeight = 46;
constexpr float kPrivilegeLineSpace = 10;
constexpr float kPrivilegeMargin = 10;
constexpr float kFreeBelowPrivileges = 100;

constexpr TextStyle kPrice{.font = font::Number, .color = {243, 73, 21}, .outline = Outline{{255, 240, 4}, 3}};
constexpr TextStyle kPackTitle{.font = font::Title, .color = {244, 124, 44}, .outline = Outline{{255, 222, 109}, 6}};

} // namespace

bool LayerVip::init() {
    // Paging starts at the player's own level.
    shownLevel_ = MainModel::getInstance()->getVipLv();
    initUI();
    observe<ChargeModel>();
    return TransLayer::init();
}

void LayerVip::initUI() {
    addLayout(this, "UI_Store/UI_Vip");
    initTitleUI(find("IMG_TitleBase"));
    privileges_ = find<ScrollView>("ScrollView_tequanwenben");
    styleText(this, "Label_yuanjia", kNumberFont);
    styleText(this, "Label_xianjia", kPrice);
    styleText(this, "Label_tequanlibao", kPackTitle);
    onTap(this, "Button_goumai", [this] { btnBelowClick(LAYER_VIP_BTN_TAG::Buy); });
    onTap(this, "Button_xiangzuo", [this] { btnBelowClick(LAYER_VIP_BTN_TAG::PreviousLevel); });
    onTap(this, "Button_xiangyou", [this] { btnBelowClick(LAYER_VIP_BTN_TAG::NextLevel); });
}

void LayerVip::onEnter() {
    LayerTitle::onEnter();
    ChargeModel::getInstance()->isVipLoaded() ? updateVipShowInfo()
                                              : ChargeController::getInstance()->sendGetVipInfoMsg();
}

void LayerVip::updateSelf(const ObserverEvent& event) {
    const auto type = event.typeAs<CHARGE_OBS_TYPE>();
    if (type == CHARGE_OBS_TYPE::VipInfo) updateVipShowInfo();
    // The event carries no level when the pack is unknown, so data is tested before it is
    // dereferenced.
    if (type == CHARGE_OBS_TYPE::VipPackBought && event.data) onBoughtFinish(*event.dataAs<int>());
}

void LayerVip::btnJumClick() {
    // Passing the open type on keeps the back button's destination the same however often the two
    // screens are swapped.
    handOver(this, LayerCharge::create(getOpenType()));
}

void LayerVip::btnBelowClick(LAYER_VIP_BTN_TAG tag) {
    switch (tag) {
    case LAYER_VIP_BTN_TAG::Buy: return buy();
    case LAYER_VIP_BTN_TAG::PreviousLevel: return showPreviousLevel();
    case LAYER_VIP_BTN_TAG::NextLevel: return showNextLevel();
    }
}

void LayerVip::showPreviousLevel() {
    // Level 0 can be shown, so the refusal comes only when trying to go below it.
    if (shownLevel_ < 1) return toast("已到最小");
    --shownLevel_;
    updateVipShowInfo();
}

void LayerVip::showNextLevel() {
    const auto& packs = ChargeModel::getInstance()->getVipPacks();
    // The map is sorted by level, so its last key is the highest level on offer. If that is 12,
    // level 11 still advances and level 12 gets the toast.
    if (shownLevel_ >= (packs.empty() ? kTopLevelWithoutPacks : packs.rbegin()->first)) return toast("已到最大");
    ++shownLevel_;
    updateVipShowInfo();
}

void LayerVip::updateVipShowInfo() {
    const tagVip_Node_Param* pack = ChargeModel::getInstance()->getVipParamByLv(shownLevel_);
    find<ImageView>("Image_vipdengji")->loadTexture(ResourceUtils::getVipPriPath(shownLevel_));
    setText(this, "Label_tequanlibao", StringFormat::format("VIP%d特权礼包", shownLevel_));
    setText(this, "Label_yuanjia", pack ? std::to_string(pack->cost) : "");
    setText(this, "Label_xianjia", pack ? std::to_string(pack->price) : "");
    privileges_->removeAllChildren();
    Node* gifts = find("Panel_Pack");
    // A level without a pack ends here, with blank prices, no privileges and no gifts.
    if (!pack) return gifts->removeAllChildren();

    showPrivileges(pack->info);
    changeBought(pack->bought);
    for (UIToolItem* icon : fillIconRow(gifts, pack->gifts, kIconScale, kIconGap))
        icon->showOriName(true, colors::kWhite, true);
}

void LayerVip::showPrivileges(const std::string& markup) {
    std::vector<std::string> lines;
    // The separator is the two characters slash and n, not a line break. The lines are split only
    // to count them; the text itself gets the whole markup.
    StringFormat::split(lines, markup, "/n");
    const float height = kPrivilegeLineHeight * lines.size();
    Size inner = privileges_->getInnerContainerSize();
    // Five lines take 5 * 46 = 230, so the container becomes at least 330 high; one that is
    // already taller keeps its height.
    inner.height = std::max(inner.height, height + kFreeBelowPrivileges);
    privileges_->setInnerContainerSize(inner);

    SimpleRichText* text = SimpleRichText::create();
    text->ignoreContentAdaptWithSize(false);
    text->setString(markup, kPrivilegeFontSize, colors::kBlack);
    text->setContentSize({privileges_->getContentSize().width - kPrivilegeMargin, height});
    text->setVerticalSpace(kPrivilegeLineSpace);
    // Half the text's height below the container's top edge: with 400 and 230 the centre lies at
    // 285, and the text reaches up to 400.
    text->setPosition({inner.width / 2, inner.height - height / 2});
    privileges_->addChild(text);
    privileges_->jumpToTop();
}

void LayerVip::buy() {
    const MainModel* player = MainModel::getInstance();
    const tagVip_Node_Param* pack = ChargeModel::getInstance()->getVipParamByLv(shownLevel_);
    // The player's level may be above the shown one, so packs of lower levels can be bought too.
    // The null test has to precede the price check, which reads the pack.
    if (player->getVipLv() < shownLevel_) return toast("vip等级不够");
    if (!pack) return toast("没有数据");
    if (player->getDiamond() < pack->price) return toast("钻石不足");
    ChargeController::getInstance()->sendBuyVipPackMsg(pack->productId);
}

void LayerVip::onBoughtFinish(int level) {
    const tagVip_Node_Param* pack = ChargeModel::getInstance()->getVipParamByLv(level);
    if (!pack) return;
    showRewards(this, tagElementInfo::of(pack->gifts));
    changeBought(pack->bought);
}

void LayerVip::changeBought(bool bought) {
    auto* button = find<Button>("Button_goumai");
    setUsable(button, !bought);
    setText(button, "Caption", bought ? "已购买" : "购买");
}

} // namespace orvane
