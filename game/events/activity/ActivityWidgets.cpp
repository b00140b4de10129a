/*
 * Builds the rows of the activities screen and fills their small parts. A row comes from a layout
 * through loadRow, which tags it and fills its item icons; getActivityItem and getActivitySale
 * then write its texts and choose which button or mark is shown. The player's progress and
 * purchases are read from ActivityModel while a row is built, so a row has to be built again to
 * show later changes. Taps in the rows go out through the notify callback, while
 * btnOffSaleJudgeFunc sends a purchase request itself.
 */
#include "game/events/activity/ActivityWidgets.h"

#include "game/events/activity/ActivityController.h"
#include "game/events/activity/ActivityModel.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/player/MainModel.h"
#include "game/player/items/UIToolItem.h"

namespace orvane {
namespace {

// The activities whose unreached goals show BTN_Go in place of the claim button; see
// leadsToRecharge in getActivityItem.
constexpr int kRechargeGoals[] = {10006, 10007, 10009, 10010};

constexpr float kItemScale = 0.8f;
constexpr int kAmountFontSize = 22;
// A single icon, a line of up to four, or two rows of three.
constexpr Vec2 kSingleItemShift{-10, -5};
constexpr int kMaxItemsInLine = 4;
constexpr Vec2 kLineStart{50, 50};
constexpr int kGridColumns = 3;
constexpr int kGridRows = 2;
constexpr Vec2 kGridStart{80, 70};
constexpr Vec2 kGridStep{UIToolItem::kSize.width + 45, 100};

constexpr TextStyle kGoal{font::Body, 24, colors::kBlack};
constexpr TextStyle kProgress{font::Number, 24};
constexpr Color kNotReachedColor{248, 82, 82};
constexpr Color kSaleColor{243, 73, 21};
constexpr TextStyle kGoodName{font::Body, 24, colors::kBlack};
constexpr TextStyle kGoodTips{font::Body, 22, {183, 124, 39}};
constexpr TextStyle kListPriceCaption{font::Body, 22};
constexpr TextStyle kListPrice{font::Number, 22, colors::kBlack};
constexpr TextStyle kSalePriceCaption{font::Body, 26, kSaleColor};
constexpr TextStyle kSalePrice{font::Number, 28, kSaleColor, Outline{{255, 240, 4}, 3}};
constexpr TextStyle kStock{font::Body, 22, colors::kBlack};
constexpr TextStyle kSoldOut{font::Title, 45, {179, 151, 124}, Outline{colors::kWhite}};

// The number of items picks the arrangement and the index the place in it. With five items, index
// 4 falls in column 4 % 3 = 1 and row 4 / 3 = 1, so one kGridStep is added to kGridStart in both
// directions. The grid has six places; a higher index gets a default Vec2.
Vec2 itemPlace(int index, int count) {
    if (count == 1) return UIToolItem::kSize.center() + kSingleItemShift;
    if (count <= kMaxItemsInLine) return kLineStart + Vec2{index * UIToolItem::kSize.width, 0};
    if (index >= kGridColumns * kGridRows) return {};
    return kGridStart + Vec2{index % kGridColumns * kGridStep.x, index / kGridColumns * kGridStep.y};
}

// The target is made without a unit, so for a big-number condition the unit in amount2 is appended
// to it, while the progress prints its own. For other conditions the cast drops the fraction of
// the progress: a value of 7.9 is written as 7.
std::string progressText(const ValueUnit& progress, const ACTIVITY_REWARD_DATA_INFO& entry) {
    const std::string target = ValueUnit(entry.amount1, "").toString(false);
    if (entry.actType == kBigNumberCondition) return progress.toString(false) + "/" + target + entry.amount2;
    return std::to_string(static_cast<int>(progress.getValue())) + "/" + target;
}

// A discounted good takes its name from its first item. No items, or an item id that the data
// doesn't hold, gives an empty name.
std::string firstItemName(const ACTIVITY_REWARD_DATA_INFO& entry) {
    if (entry.rewardProps.empty()) return "";
    const RowData* item = DataManager::getInstance()->searchToolById(entry.rewardProps.front().item_temp);
    return item ? item->getStringData("itemName") : "";
}

// The purchases that are left of a discounted good.
int offSaleLabelFunc(const ACTIVITY_REWARD_DATA_INFO& entry) {
    // An entry that was never bought has no key in the map, and at() would throw for it, so it
    // counts as zero. A limit of 5 with 2 purchases leaves 3.
    const std::map<int, int>& bought = ActivityModel::getInstance()->getSelfDataInfo(entry.actId).buyTimesMap;
    return entry.amount1 - (bought.contains(entry.activity_Num) ? bought.at(entry.activity_Num) : 0);
}

// The tag is the entry's number, so a row can be found by it. A layout without Pnl_Item is allowed
// for, as addPropsItemFunc returns at once on a null holder.
Widget* loadRow(std::string_view layout, const ACTIVITY_REWARD_DATA_INFO& entry) {
    Widget* row = loadLayout(layout);
    row->setTag(entry.activity_Num);
    addPropsItemFunc(row->find("Pnl_Item"), entry.rewardProps);
    return row;
}

// Number 7 with the suffix "_1" gives "Image/UI_ACTIVITY/ActivityImg/7_1.png".
std::string activityPicture(int number, const char* suffix = "") {
    return StringFormat::format("Image/UI_ACTIVITY/ActivityImg/%d%s.png", number, suffix);
}

} // namespace

// Nothing is deducted here: the check only holds back a request the player can't pay for. The
// button made by getActivitySale doesn't call this but reports BuyDiscount through notify.
void btnOffSaleJudgeFunc(const ACTIVITY_REWARD_DATA_INFO& entry) {
    if (checkDiamonds(entry.salePrice))
        ActivityController::getInstance()->actEventDataReq(entry.activity_Num, entry.actId,
                                                           ACTIVITY_BUTTON_EVENT::BuyDiscount);
}

void imgAddPicFunc(ImageView* banner, int picture) {
    banner->loadTexture(activityPicture(picture));
}

// An icon needs two pictures, the plain number and the one ending in "_1"; the second texture is
// left empty.
void iconAddPicFunc(Button* icon, int picture) {
    icon->loadTextures(activityPicture(picture), {}, activityPicture(picture, "_1"));
}

Widget* getActivityItem(const ACTIVITY_DATA_INFO& activity, const ACTIVITY_REWARD_DATA_INFO& entry,
                        const EntryNotify& notify) {
    using enum ActivityRewardState;
    const ActivityModel* model = ActivityModel::getInstance();
    Widget* row = loadRow("UI_ACTIVITY/UI_ITEM", entry);
    styleText(row, "Lab_Tips", kGoal, entry.actInfo);

    const ValueUnit& progress = model->getSelfDataInfo(activity.activityId).condition1;
    Text* progressLabel = styleText(row, "Lab_Progress", kProgress, progressText(progress, entry));
    // The colour follows the entry's own state, not the state worked out below, which also depends
    // on the growth fund.
    if (entry.rewardState == NotReached) colorText(progressLabel, kNotReachedColor);
    // The progress is shown only while it is below the goal. Here the goal is compared with its
    // unit, unlike the target in progressText.
    setShown(row, "Lab_Progress", !(progress >= ValueUnit(entry.amount1, entry.amount2)));

    // While the growth fund is still on offer its goals count as not reached, whatever the entry
    // says, so the claim button is shown but can't be used.
    const bool awaitsFund =
        activity.stencilType == ACTIVITY_STENCIL_TYPE::GrowthFund && model->getFundState() == FundState::OnOffer;
    const ActivityRewardState state = awaitsFund ? NotReached : entry.rewardState;
    // An unreached goal of activity 10006 shows BTN_Go and hides Btn_Get; one of 10008, which
    // isn't in the list, shows a disabled Btn_Get. Once the goal is reached, both show Btn_Get.
    const bool leadsToRecharge = state == NotReached && std::ranges::count(kRechargeGoals, activity.activityId) > 0;
    bindClaim(row->find<Button>("Btn_Get"), entry.activity_Num, state == Reached, notify);
    onTap(row, "BTN_Go", [notify, number = entry.activity_Num] { notify(number, ACTIVITY_BUTTON_EVENT::Go); });
    setShown(row, "Btn_Get", state != Claimed && !leadsToRecharge);
    setShown(row, "BTN_Go", leadsToRecharge);
    setShown(row, "Img_yilingqu", state == Claimed);
    return row;
}

Widget* getActivitySale(const ACTIVITY_REWARD_DATA_INFO& entry, const EntryNotify& notify) {
    Widget* row = loadRow("UI_ACTIVITY/UI_SALE", entry);
    styleText(row, "Lab_ItemName_0", kGoodName, firstItemName(entry));
    styleText(row, "Lab_ItemTips", kGoodTips, entry.actInfo);
    styleText(row, "Lab_Cost", kListPriceCaption);
    styleText(row, "Lab_CostNum", kListPrice, std::to_string(entry.costPrice));
    styleText(row, "Lab_Price", kSalePriceCaption);
    styleText(row, "Lab_PriceNum", kSalePrice, std::to_string(entry.salePrice));

    const int left = offSaleLabelFunc(entry);
    styleText(row, "Lab_Progress", kStock, "剩余数量:" + std::to_string(left));
    styleText(row, "Lab_SellOut", kSoldOut);
    // The handler runs long after this call, so it copies notify and the number instead of keeping
    // references to the parameters.
    onTap(row, "Btn_Get",
          [notify, number = entry.activity_Num] { notify(number, ACTIVITY_BUTTON_EVENT::BuyDiscount); });
    setShown(row, "Lab_Progress", left != 0);
    setShown(row, "Btn_Get", left != 0);
    setShown(row, "Lab_SellOut", left == 0);
    return row;
}

void addPropsItemFunc(Node* holder, const std::vector<ACTIVITY_REWARD_PROPS>& items) {
    if (!holder) return;
    // Clearing first lets the same holder be filled again without old icons staying under the new
    // ones.
    holder->removeAllChildren();
    const int count = static_cast<int>(items.size());
    for (int index = 0; index < count; ++index) {
        UIToolItem* icon = UIToolItem::create(items[index].item_temp);
        // An item for which no icon can be made is skipped but still counts in the arrangement, so
        // its place stays empty.
        if (!icon) continue;
        icon->setScale(kItemScale);
        icon->setNum(items[index].item_amount, kAmountFontSize, colors::kWhite);
        icon->setPosition(itemPlace(index, count));
        holder->addChild(icon);
    }
}

// The handler is bound even when the button is not usable; setUsable alone decides whether a claim
// can be made.
void bindClaim(Widget* button, int entryNumber, bool usable, const EntryNotify& notify) {
    onTap(button, [notify, entryNumber] { notify(entryNumber, ACTIVITY_BUTTON_EVENT::Claim); });
    setUsable(button, usable);
}

// A balance equal to the price is enough: 100 diamonds pay for a price of 100.
bool checkDiamonds(int price) {
    const bool canPay = MainModel::getInstance()->getDiamond() >= price;
    if (!canPay) toast("钻石不足");
    return canPay;
}

} // namespace orvane
