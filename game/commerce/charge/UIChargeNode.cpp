/*
 * Draws one recharge product and orders it when tapped. updateParam() stores the product's id as
 * the tag, which is all that a tap needs to find the product in ChargeModel again. Up to three
 * diamond lines are shown, and spreadLines() distributes the visible ones after their visibility
 * has been set.
 */
#include "game/commerce/charge/UIChargeNode.h"

#include "game/commerce/CommerceWidgets.h"
#include "game/commerce/charge/ChargeController.h"
#include "game/commerce/charge/ChargeModel.h"
#include "game/framework/Screen.h"

namespace orvane {
namespace {

constexpr float kLinesHeight = 146;
constexpr Color kExtraColor{27, 138, 242};
constexpr TextStyle kBought{.font = font::Number, .color = colors::kBlack};
constexpr TextStyle kBonus{.font = font::Number, .color = kExtraColor, .outline = kWhiteOutline};
constexpr TextStyle kDaily{.font = font::Body, .color = kExtraColor, .outline = kWhiteOutline};
constexpr TextStyle kDaysLeft{.font = font::Body, .color = {73, 89, 234}, .outline = kWhiteOutline};

} // namespace

bool UIChargeNode::init() {
    initUI();
    return true;
}

void UIChargeNode::initUI() {
    addLayout(this, "UI_Store/UI_Recharge_Node");
    bought_ = {styleText(this, "Label_Get1", kBodyFont), find("IMG_Diamond1"),
               styleText(this, "Label_GetNumber1", kBought)};
    bonus_ = {styleText(this, "Label_Get2", kBodyFont), find("IMG_Diamond2"),
              styleText(this, "Label_GetNumber2", kBonus)};
    daily_ = {styleText(this, "Label_FristFree", kBodyFont), find("IMG_FreeDiamond"),
              styleText(this, "Label_FreeNumber", kDaily)};
    daysLeft_ = styleText(this, "Label_Time", kDaysLeft);
    onTap(this, [this] { btnClick(); });
}

void UIChargeNode::btnClick() const {
    // A cell whose tag no longer leads to a product sends no order.
    if (ChargeModel::getInstance()->getChargeParamById(getTag()))
        ChargeController::getInstance()->sendOrderMsg(getTag());
}

void UIChargeNode::updateParam(INodeParam* param) {
    const auto* product = dynamic_cast<tagCharge_Node_Param*>(param);
    // Null or another kind of parameter leaves the cell as it was, so a refresh may pass on a
    // failed lookup.
    if (!product) return;
    // A mark takes effect only once the product is bought: a bought monthly card shows its
    // remaining days, a bought OnceOnly product gets the cover, and a bought FirstPurchaseBonus
    // product loses its bonus line.
    const auto isBought = [product](ChargeMark mark) { return product->bought && product->mark == mark; };
    const std::string picture = std::to_string(product->resId);

    setTag(product->id);
    find<ImageView>("IMG_Item")->loadTexture(ResourceUtils::getShopImgPath("img_" + picture));
    find<ImageView>("IMG_Cost")->loadTexture(ResourceUtils::getShopImgPath("price_" + picture));
    bought_.number->setString(std::to_string(product->payDiamond));
    bonus_.show(product->markDes, isBought(ChargeMark::FirstPurchaseBonus) ? 0 : product->bonusDiamond);
    daily_.show(product->des, product->dayDiamond);
    spreadLines();

    daysLeft_->setString(StringFormat::format("月卡剩余%d天", product->dayLeft));
    daysLeft_->setVisible(isBought(ChargeMark::MonthlyCard));
    setShown(this, "Panel_Cover", isBought(ChargeMark::OnceOnly));
}

void UIChargeNode::Line::show(const std::string& text, int diamonds) const {
    caption->setString(text);
    number->setString(std::to_string(diamonds));
    for (Node* part : std::initializer_list<Node*>{caption, icon, number})
        part->setVisible(diamonds != 0);
}

void UIChargeNode::spreadLines() {
    std::vector<Line> lines{bought_, bonus_, daily_};
    std::erase_if(lines, [](const Line& line) { return !line.icon->isVisible(); });
    // bought_ is never hidden through show(), unlike the other two. Each line sits in the middle
    // of an equal share of 146: two lines get 73 each and lie at 109.5 and 36.5, while a single
    // one lies at 73.
    const float step = kLinesHeight / lines.size();
    for (float y = kLinesHeight - step / 2; const Line& line : lines) {
        for (Node* part : std::initializer_list<Node*>{line.caption, line.icon, line.number})
            part->setPositionY(y);
        y -= step;
    }
}

} // namespace orvane
