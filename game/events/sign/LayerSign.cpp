/*
 * Shows the daily sign-in calendar with its accumulated reward and sends the player's claims. The
 * screen draws from LayerSignModel, and taps go out through LayerSignController. Answers come back
 * as model events: MonthLoaded redraws everything, while Signed refreshes the current day's cell
 * and the accumulated panel and shows the rewards won. The helpers and the cells name a day by its
 * index in getDays(), counted from 0, which must be in range.
 */
#include "game/events/sign/LayerSign.h"

#include "engine/ui/LayoutLoader.h"
#include "game/events/sign/LayerSignController.h"
#include "game/events/sign/LayerSignModel.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/LayerGetElement.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/framework/utils/TimeFormat.h"
#include "game/player/MainModel.h"
#include "game/player/items/UIToolItem.h"

namespace orvane {
namespace {

constexpr int kConstellationCount = 12;
constexpr int kColumns = 5;
constexpr float kCellSide = 122;
constexpr float kListPadding = 10;
constexpr float kIconScale = 0.88f;
constexpr int kAmountFontSize = 22;
constexpr float kRewardGap = 10;
// With this many days signed, today's row is at the list's lower edge.
constexpr int kScrollFromDays = 25;
constexpr float kScrolledRows = 2;
constexpr float kScrollSeconds = 0.5f;
constexpr int kGlowZ = 14;
constexpr int kRewardPopZ = 20;

constexpr const char* kOpenGlow = "Ani_Brevik_tongyongFG";
constexpr const char* kVipGlow = "Ani_Brevik_qiandao";

constexpr TextStyle kDate{.font = font::Body, .color = {255, 110, 22}};
constexpr TextStyle kDaysFace{.color = {241, 255, 79}, .outline = Outline{{42, 130, 180}, 2}};
constexpr TextStyle kDaysShadow{.color = {43, 54, 153}, .outline = Outline{}};

LayerSignModel& model() {
    return *LayerSignModel::getInstance();
}

bool hasConstellation() {
    return model().getRecord().xingzuoType >= 1 && model().getRecord().xingzuoType <= kConstellationCount;
}

bool wasOpenedOnAnotherDay() {
    const std::int64_t now = LocalTimer::getInstance()->getCurServerTime();
    return calendarTime(model().getLastOpenTime()).tm_mday != calendarTime(now).tm_mday;
}

// afterSignUpdate finds a day's cell again by this name.
std::string cellName(int day) {
    return "icon" + std::to_string(day);
}

// Signed today, with a VIP share that the player's level is too low for.
bool lacksVipLevel(int day) {
    // The player's level is not compared here: the Signed state on the current day, with a VIP
    // share, is taken to mean that it is too low.
    const LayerSignParam& cell = *model().getDays()[day];
    return cell.state == SignState::Signed && cell.hasVipBonus && day == model().getRecord().currentIndex;
}

void markCell(UIToolItem& icon, int day) {
    const SignState state = model().getDays()[day]->state;
    icon.setMaskFlag(state != SignState::Open && state != SignState::Later);
    icon.setFixSignFlag(lacksVipLevel(day));
    // A Signed day other than the current one gets the bingo flag even if it has a VIP share; on
    // the current day the fix-sign flag takes its place.
    icon.setBingoFlag(state == SignState::AllReceived || (state == SignState::Signed && !lacksVipLevel(day)));
}

void addGlow(UIToolItem& icon, const char* name) {
    Armature* glow = addArmature(&icon, name, icon.getContentSize().center(), kGlowZ);
    // The glow is named after its animation so that afterSignUpdate can remove it by name.
    glow->setName(name);
    glow->playWithIndex(0, Armature::Loop);
}

void onDayTouched(int day) {
    const LayerSignParam& cell = *model().getDays()[day];
    switch (cell.state) {
    case SignState::VipOpen:
        // Too low a level ends the tap without a message; otherwise the VIP share is claimed with
        // the same request as an open day.
        if (cell.hasVipBonus && MainModel::getInstance()->getVipLv() < cell.levelVip) return;
        [[fallthrough]];
    case SignState::Open: return LayerSignController::getInstance()->sendSignRecvice(cell.id, SignType::Day);
    case SignState::Signed:
    case SignState::AllReceived: return toast(lacksVipLevel(day) ? "vip等级不够" : "已经领过奖励");
    case SignState::Later: return toast("不可签到");
    }
}

} // namespace

bool LayerSign::init() {
    if (!TransLayer::init()) return false;
    initUI();
    // The methods below use the list unchecked, so init fails without it.
    if (!dayList_) return false;
    // Asked here and not by every redraw, so that a reply without a constellation cannot call for itself again.
    if (!hasConstellation() || wasOpenedOnAnotherDay()) LayerSignController::getInstance()->sendGetSignList();
    // Draws what the model holds until a reply comes. It also marks the screen as opened, so it
    // must follow the check for another day.
    updateUIFromData();
    return true;
}

void LayerSign::initUI() {
    addLayout(this, "UI_Sign/UI_Sign");
    dayList_ = find<ScrollView>("ScrollView_ItemList");
    styleText(this, "Label_Date", kDate);
    styleText(this, "Label_Day_Up", kDaysFace);
    styleText(this, "Label_Day_Down", kDaysShadow);
    styleText(this, "Label_Num", {.color = colors::kBlack});
    onTap(this, "Button_Close", [this] { removeNextFrame(this); });
    onTap(this, "Button_Get", [] {
        // The id is read at the tap, so it is that of the latest record.
        LayerSignController::getInstance()->sendSignRecvice(model().getRecord().cumulateId, SignType::Accumulated);
    });
}

void LayerSign::onEnter() {
    TransLayer::onEnter();
    observe<LayerSignModel>();
}

void LayerSign::onExit() {
    LayoutLoader::destroyInstance();
    TransLayer::onExit();
}

void LayerSign::updateSelf(const ObserverEvent& event) {
    if (event.is(&model(), SIGN_EVENT_TYPE::MonthLoaded)) return updateUIFromData();
    if (!event.is(&model(), SIGN_EVENT_TYPE::Signed)) return;
    afterSignUpdate(model().getRecord().currentIndex);
    if (!model().getSignRewards().empty())
        addChild(LayerGetElement::create({.items = model().getSignRewards()}), kRewardPopZ);
}

void LayerSign::updateUIFromData() {
    model().markOpened();
    initTitleShow();
    initPanelList();
    initAccumShow();
}

void LayerSign::initTitleShow() {
    // Without a valid constellation there is no picture to name, so the titles and the date stay
    // as they are.
    if (!hasConstellation()) return;
    const tagSign_Record_Info& record = model().getRecord();
    // Type 3 loads img_month_03.png and img_T_03.png.
    for (const auto& [widget, picture] : {std::pair("Img_MonthName", "month"), std::pair("Img_MonthIcon", "T")})
        find<ImageView>(widget)->loadTexture(
            StringFormat::format("Image/UI_Sign/SignIcon/img_%s_%02d.png", picture, record.xingzuoType));
    setText(this, "Label_Date", record.keepTime);
}

void LayerSign::initPanelList() {
    const LayerSignModel::Days& days = model().getDays();
    // Rounds up: 31 days give 35 / 5 = 7 rows, and 30 days give 34 / 5 = 6.
    const int rows = (static_cast<int>(days.size()) + kColumns - 1) / kColumns;
    dayList_->removeAllChildren();
    // Seven rows need a height of 7 * 122 + 10 = 864.
    dayList_->setInnerContainerSize({dayList_->getInnerContainerSize().width, rows * kCellSide + kListPadding});

    const float top = dayList_->getInnerContainerSize().height;
    for (int day = 0; day < std::ssize(days); ++day) {
        UIToolItem* icon = createDayCell(day);
        // The position depends on the day, so an item that cannot be made leaves a gap and does
        // not shift the others.
        if (!icon) continue;
        // Index 7 is in column 2 of row 1, both counted from 0, so its centre is 305 from the left
        // and 183 below the top. day / kColumns must stay an integer division.
        icon->setPosition({(day % kColumns + 0.5f) * kCellSide, top - (day / kColumns + 0.5f) * kCellSide});
        dayList_->addChild(icon, 0, cellName(day));
    }

    const auto signedDays = std::ranges::count_if(days, [](const LayerSignParam* cell) {
        return cell->state != SignState::Open && cell->state != SignState::Later;
    });
    // With 7 rows this scrolls to 2 / 7 * 100, about 28.6 percent. The division runs only with 25
    // or more signed days, so rows is not 0 there.
    dayList_->scrollToPercent(signedDays >= kScrollFromDays ? kScrolledRows / rows * 100 : 0, kScrollSeconds);
}

UIToolItem* LayerSign::createDayCell(int day) {
    const LayerSignParam& cell = *model().getDays()[day];
    UIToolItem* icon = UIToolItem::create(cell.item);
    if (!icon) return nullptr;
    icon->setBgImg(day % 2 == 0, "img_di3");
    icon->setNum(cell.amount, kAmountFontSize, colors::kWhite);
    icon->setVipTagFlag(cell.levelVip, cell.hasVipBonus);
    icon->setMainIconScale(kIconScale);
    markCell(*icon, day);
    if (cell.canClaim()) addGlow(*icon, cell.state == SignState::Open ? kOpenGlow : kVipGlow);
    // Captures the index and not the state, so a tap acts on the state the day has by then.
    onTap(icon, [day] { onDayTouched(day); });
    return icon;
}

void LayerSign::initAccumShow() {
    const tagSign_Record_Info& record = model().getRecord();
    Node* panel = find("AccumPanel");
    // Emptied first because this runs after a claim as well as on a full redraw.
    panel->removeAllChildren();
    float x = kRewardGap;
    for (const auto& [templateId, amount] : record.cumulateItems) {
        UIToolItem* icon = UIToolItem::create(templateId);
        // x does not move on for an icon that cannot be made, so the next one takes its place
        // without a gap.
        if (!icon) continue;
        icon->setNum(amount, kAmountFontSize, colors::kWhite);
        icon->setAnchorPoint(anchor::kLeft);
        icon->setPosition({x, panel->getContentSize().height / 2});
        panel->addChild(icon);
        x += icon->getContentSize().width + kRewardGap;
    }

    for (const char* label : {"Label_Day_Up", "Label_Day_Down"})
        setText(this, label, StringFormat::format("%d天", record.conSign));
    setText(this, "Label_Num", StringFormat::format("%d/%d", record.cumulateNum, record.conSign));
    // A label of 3/5 keeps the button off, and 5/5 turns it on.
    setUsable(find<Button>("Button_Get"), record.cumulateNum >= record.conSign);
}

void LayerSign::afterSignUpdate(int day) {
    // A negative index has no cell; the accumulated panel is then not refreshed either.
    if (day < 0) return;
    // The accumulated reward may be claimed before today is signed, and today's cell then keeps its glow.
    auto* icon = dayList_->tryFind<UIToolItem>(cellName(day));
    if (icon && model().getDays()[day]->state != SignState::Open) {
        // Which glow the cell has depends on its earlier state, so both names are tried.
        for (const char* glow : {kOpenGlow, kVipGlow})
            if (Node* node = icon->getChildByName(glow)) node->removeFromParent();
        markCell(*icon, day);
        // markCell has just cleared this flag, because lacksVipLevel holds for the Signed state
        // alone, so it must be set after that call.
        if (model().getDays()[day]->state == SignState::VipOpen) icon->setFixSignFlag(true);
    }
    initAccumShow();
}

} // namespace orvane
