// The activities screen's five panels, one for each stencil.
#include "game/commerce/charge/ChargeController.h"
#include "game/commerce/charge/LayerCharge.h"
#include "game/events/activity/ActivityController.h"
#include "game/events/activity/ActivityLayer.h"
#include "game/events/activity/ActivityModel.h"
#include "game/events/activity/ActivityWidgets.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/CustomButton.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

using enum ACTIVITY_STENCIL_TYPE;

// An activity that ends this late never ends.
constexpr double kNever = 2524579200;

constexpr Outline kTealEdge{{19, 138, 156}, 3};
constexpr TextStyle kTitle{font::Title, 45, colors::kWhite, Outline{{212, 74, 37}, 4}};
constexpr TextStyle kSlogan{font::Body, 30, colors::kWhite, kTealEdge};
constexpr TextStyle kFundSlogan{font::Body, 26, colors::kWhite, kTealEdge};
constexpr TextStyle kTips{font::Body, 24, colors::kBlack};
constexpr TextStyle kTime{font::Body, 24, {229, 126, 43}, Outline{{255, 248, 176}, 2}};
constexpr TextStyle kGiftPrice{font::Body, 34, colors::kWhite, Outline{{122, 0, 126}, 4}};
constexpr TextStyle kFundTerms{font::Body, 24, colors::kBlack, Outline{colors::kWhite}};
constexpr TextStyle kFundPrice{font::Number, 28, colors::kBlack, Outline{colors::kWhite}};

// `rows` names the list that holds the entries, and is null for a panel without one.
struct PanelNames {
    const char* panel;
    const char* rows;
};

// hidePanels and updataBagDataFunc both work from this map, so a new stencil needs a line here as
// well as a case in the switch.
const std::map<ACTIVITY_STENCIL_TYPE, PanelNames> kPanels{
    {Permanent, {"Pnl_ForeverList", "Pnl_RewardList"}},
    {LimitedTime, {"Pnl_TimeList", "Pnl_RewardList"}},
    {GiftPack, {"Pnl_Gift", nullptr}},
    {Discount, {"Pnl_OffSale", "Pnl_saleList"}},
    {GrowthFund, {"Pnl_Plan", "Pnl_saleList"}},
};

void buyFund(int activityId) {
    const ActivityModel* model = ActivityModel::getInstance();
    // A level equal to the limit is enough: with a limit of 2, level 1 stops here and level 2 goes
    // on to the diamond check. The request is sent only when both are passed.
    if (MainModel::getInstance()->getVipLv() < model->getVipLimit()) return toast("VIP2才能购买");
    if (checkDiamonds(model->getDiamondLimit())) ActivityController::getInstance()->actPlanEventReq(activityId);
}

} // namespace

void ActivityLayer::stylePanels() {
    // Done once, when the layout is loaded, and not at each redraw. The panels are used without a
    // null check, so the layout must contain them.
    CustomButton::create(find(kPanels.at(GiftPack).panel)->find<Button>("Btn_Buy"));
    Node* fund = find(kPanels.at(GrowthFund).panel);
    styleText(fund, "Lab_Tips", kFundTerms);
    styleText(fund, "Lab_Tips2", kFundSlogan);
}

void ActivityLayer::hidePanels() {
    for (const auto& [stencil, names] : kPanels)
        setShown(this, names.panel, false);
}

void ActivityLayer::updataBagDataFunc(const ACTIVITY_DATA_INFO& activity, bool toTop) {
    // updataCurActFunc has hidden all panels by now, so an activity with an unknown stencil shows
    // none. The check also keeps the lookup below from throwing.
    if (!kPanels.contains(activity.stencilType)) return;
    const PanelNames& names = kPanels.at(activity.stencilType);
    Node* panel = find(names.panel);
    panel->setVisible(true);
    styleText(panel, "Lab_Title", kTitle, activity.actName);
    imgAddPicFunc(panel->find<ImageView>("Img_PicShow"), activity.pictureRes);
    // The rows are rebuilt here for every panel that has them, which leaves the functions below
    // only their own texts, buttons and count-down.
    if (names.rows) updataRewardDataListFunc(panel->find<ListView>(names.rows), activity, toTop);

    switch (activity.stencilType) {
    case Permanent: return updataForvDataList(panel, activity);
    case LimitedTime: return updataTimeDataList(panel, activity);
    case GiftPack: return updataGiftDataList(panel, activity);
    case Discount: return updataOffSaleDataList(panel, activity);
    case GrowthFund: return updataPlanDataList(panel, activity);
    }
}

void ActivityLayer::updataForvDataList(Node* panel, const ACTIVITY_DATA_INFO& activity) {
    styleText(panel, "Lab_Tips", kSlogan, activity.actTips);
}

void ActivityLayer::updataTimeDataList(Node* panel, const ACTIVITY_DATA_INFO& activity) {
    styleText(panel, "Lab_Tips1", kTips, activity.actTips);
    showCountDown(panel, "Lab_Tips2_0", "Lab_Tips2", activity.endtime);
}

void ActivityLayer::updataOffSaleDataList(Node* panel, const ACTIVITY_DATA_INFO& activity) {
    styleText(panel, "Lab_Tips", kTips, activity.actTips);
    showCountDown(panel, "Lab_TimeTips", "Lab_Time", activity.endtime);
}

void ActivityLayer::updataGiftDataList(Node* panel, const ACTIVITY_DATA_INFO& activity) {
    const ActivityModel* model = ActivityModel::getInstance();
    const std::vector<ACTIVITY_REWARD_DATA_INFO> entries = model->getRewardPropList(activity.activityId);
    // With no entries min_element would return the end, which must not be dereferenced.
    if (entries.empty()) return;
    const ACTIVITY_REWARD_DATA_INFO& gift =
        *std::ranges::min_element(entries, {}, &ACTIVITY_REWARD_DATA_INFO::activity_Num);
    const ACTIVITY_SELF_DATA_INFO& progress = model->getSelfDataInfo(activity.activityId);
    // A reward that waits or one already taken both show that the pack was paid for. Btn_Get then
    // takes the place of Btn_Buy, and an empty endList tells bindClaim that nothing has been
    // claimed yet.
    const bool isPaid = !progress.finishList.empty() || !progress.endList.empty();

    // Product and number are captured by value, because `gift` refers into a local list that is
    // gone by the time of a tap.
    onTap(panel, "Btn_Buy", [product = gift.amount1, number = gift.activity_Num] {
        ChargeController::getInstance()->sendOrderMsg(product, number);
    });
    bindClaim(panel->find<Button>("Btn_Get"), gift.activity_Num, progress.endList.empty(), notifier());
    setShown(panel, "Btn_Buy", !isPaid);
    setShown(panel, "Btn_Get", isPaid);
    // The price is kept as text: "30" is shown as 仅需30元.
    styleText(panel, "Lab_Time", kGiftPrice, StringFormat::format("仅需%d元", StringFormat::toInt(gift.amount2)));
    showCountDown(panel, "Lab_Tips2", "Lab_Time_1", activity.endtime);
    addPropsItemFunc(panel->find("Pnl_RewardList"), entries.back().rewardProps);
}

void ActivityLayer::updataPlanDataList(Node* panel, const ACTIVITY_DATA_INFO& activity) {
    const ActivityModel* model = ActivityModel::getInstance();
    panel->find<ImageView>("Img_VIP")->loadTexture(ResourceUtils::getVipImgPath(model->getVipLimit()));
    styleText(panel, "Lab_Cost", kFundPrice, std::to_string(model->getDiamondLimit()));
    styleText(panel, "Lab_Tips1", kFundSlogan, activity.actTips);
    onTap(panel, "Btn_Buy", [id = activity.activityId] { buyFund(id); });
    // While the state is Unknown, both the button and the bought mark stay hidden, so the fund is
    // not offered before the progress has arrived.
    setShown(panel, "Btn_Buy", model->getFundState() == FundState::OnOffer);
    setShown(panel, "Img_yigoumai", model->getFundState() == FundState::Bought);
}

void ActivityLayer::showCountDown(Node* panel, std::string_view caption, std::string_view label, double end) {
    // An end at kNever or later hides both texts and starts no timer; one second earlier still
    // counts down. updataCurActFunc has closed the previous count-down before a panel gets here.
    const bool hasEnd = end < kNever;
    styleText(panel, caption, kTime)->setVisible(hasEnd);
    Text* time = styleText(panel, label, kTime);
    time->setVisible(hasEnd);
    if (hasEnd) openUITimer(end, time);
}

void ActivityLayer::updataRewardDataListFunc(ListView* list, const ACTIVITY_DATA_INFO& activity, bool toTop) {
    list->removeAllItems();
    // The rows follow the model's order, so claimable entries stand on top and a claimed one moves
    // to the end at the next redraw.
    for (const ACTIVITY_REWARD_DATA_INFO& entry : ActivityModel::getInstance()->getRewardPropList(activity.activityId))
        list->pushBackItem(activity.stencilType == Discount ? getActivitySale(entry, notifier())
                                                            : getActivityItem(activity, entry, notifier()));
    // Only a tap on an icon asks for this. A redraw after a notice does not jump.
    if (toTop) list->jumpToTop();
}

std::function<void(int, ACTIVITY_BUTTON_EVENT)> ActivityLayer::notifier() {
    // The callback holds `this`, so it must not be called once the layer is gone. It passes on the
    // entry number alone; the activity is taken from shownId_ at the time of the tap.
    return [this](int entryNumber, ACTIVITY_BUTTON_EVENT event) { btnAdvanceNotify(entryNumber, event); };
}

// The entry is one of the shown activity's.
void ActivityLayer::btnAdvanceNotify(int entryNumber, ACTIVITY_BUTTON_EVENT event) {
    switch (event) {
    case ACTIVITY_BUTTON_EVENT::Claim:
        return ActivityController::getInstance()->actEventDataReq(entryNumber, shownId_, event);
    case ACTIVITY_BUTTON_EVENT::Go: return btnGoJudgeFunc();
    case ACTIVITY_BUTTON_EVENT::BuyDiscount:
        // Looked up again by number, so btnOffSaleJudgeFunc gets the entry as the model has it
        // now. If the entry is gone, nothing happens.
        for (const ACTIVITY_REWARD_DATA_INFO& entry : ActivityModel::getInstance()->getRewardPropList(shownId_))
            if (entry.activity_Num == entryNumber) return btnOffSaleJudgeFunc(entry);
        return;
    default: return;
    }
}

void ActivityLayer::btnGoJudgeFunc() {
    // The charge screen becomes a child of this layer. After a payment there, the PayDone notice
    // makes updateSelf ask for new progress.
    addChild(LayerCharge::create(CHARGE_LAYER_OPEN_TYPE::Elsewhere), 0, "LayerCharge");
}

} // namespace orvane
