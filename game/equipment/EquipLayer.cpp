/*
 * Shows the equipment of one hero and lets the player change or strengthen it by the piece or all
 * at once. What is drawn depends on selected_: init builds the strip and fills icons_, onEnter
 * selects the first hero, and later taps go through setIconSelected, which ends in updateRoleInfo.
 * init has to run before onEnter, because the selection needs the cells. Changes leave as requests
 * through EquipController, and the screen is redrawn when EquipModel reports an event, not when a
 * request is sent.
 */
#include "game/equipment/EquipLayer.h"

#include "game/equipment/EquipController.h"
#include "game/equipment/EquipInfoLayer.h"
#include "game/equipment/EquipWidgets.h"
#include "game/equipment/UniPackLayer.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/heroes/OrvaneRoleBase.h"
#include "game/player/heroes/RoleLayer.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {
namespace {

constexpr TextStyle kValuesTitle{font::Number, 35, kHeadingColor, Outline{{255, 222, 109}, 4}};
constexpr TextStyle kValue{font::Body, 26, colors::kBlack, Outline{colors::kWhite}};

// Indexed by part number less one, so the order must follow EQUIP_PART_TYPE. The strings are
// looked up as widget names and must be spelt as they are in the layout.
constexpr const char* kSlotNames[] = {"IMG_EquipMian", "IMG_EquipSub", "IMG_EquipBadge", "IMG_Ornament"};

constexpr float kHeroCellWidth = 147;
constexpr float kHeroCellGap = 3;
// About 0.8; a selected frame stands at 1.
constexpr float kRestingFrameScale = 39.f / 49;
constexpr Color kSelectedFrameColor{247, 145, 106};
constexpr float kScrollSeconds = 0.5f;

// The tint and the swings run side by side. The swings take 8 + 4 + 5 + 5 + 6 = 28 beats, about
// 0.62 seconds, and the tint 29. The last swing has to end at 1, the scale of a frame that is
// selected without animation.
Action* springIntoSelection() {
    constexpr float kBeat = 1.f / 45;
    const auto swing = [](float beats, float scale) {
        return act::ease(Ease::QuadOut, act::scaleTo(beats * kBeat, scale));
    };
    return act::spawn(act::tintTo(29 * kBeat, kSelectedFrameColor),
                      act::sequence(swing(8, 1.2f), swing(4, 0.8f), swing(5, 1.1f), swing(5, 0.9f), swing(6, 1)));
}

// A hero that is not open, or has no skin, gets the img_who picture.
std::string smallPortrait(const OrvaneRoleBase& hero) {
    const RoleAppend* skin = hero.getOpenState() ? hero.getAppendRole() : nullptr;
    return skin ? ResourceUtils::getRoleSmallImgPath(skin->getResId()) : ResourceUtils::getRoleSmallImgPath("img_who");
}

} // namespace

bool EquipLayer::init() {
    if (!TransLayer::init()) return false;
    setName("EquipLayer");
    initUI();
    observe<EquipModel>();
    return true;
}

void EquipLayer::initUI() {
    root_ = addLayout(this, "Ui_Equipment/Ui_Equipment");
    styleText(root_, "Label_Title", kScreenTitle);
    styleText(root_, "Label_InfoTitle", kValuesTitle);
    for (const std::string number : {"1", "2", "3", "4"}) {
        styleText(root_, "Label_Information" + number, kInkStyle);
        styleText(root_, "Label_Number" + number, kValue);
    }
    for (const EQUIP_PART_TYPE part : kEquipParts)
        onTap(slotOf(part), [this, part] { onEquipClicked(part); });
    // selected_ is read at the time of the tap, so the hero list is given the hero now chosen and
    // not the one this screen was opened with.
    onTap(root_, "BTN_Back", [this] { handOver(this, RoleLayer::create(selected_)); });
    onTap(root_, "BTN_Backpack", [] { toast("功能未开放,敬请期待"); });
    onTap(root_, "BTN_Upgrade", [this] { oneKeyStrgClicked(); });
    onTap(root_, "BTN_Replacement", [this] { oneKeyChangeClicked(); });
    initChooseList();
}

void EquipLayer::initChooseList() {
    strip_ = root_->find<ScrollView>("ScrollView_ConstellationSelect");
    auto* pattern = strip_->find<Widget>("Panel_Constellation");
    float left = 0;
    for (const OrvaneRoleBase* hero : RoleModel::getInstance()->getOrvaneBaseListInOrder()) {
        Widget* cell = pattern->clone();
        cell->setAnchorPoint(anchor::kCenter);
        cell->setPosition(left + kHeroCellWidth / 2, pattern->getContentSize().center().y);
        strip_->addChild(cell);
        left += kHeroCellWidth + kHeroCellGap;

        const _UI_Choose_Icon_Info icon{cell->find<ImageView>("IMG_Aries"), cell->find<ImageView>("IMG_BaseAries")};
        icon.portrait->loadTexture(smallPortrait(*hero));
        // The callback holds the hero's type and not the pointer; the record is looked up again
        // when the tap comes.
        onTap(icon.portrait, [this, type = hero->getType()] { onOrvaneIconClicked(type); });
        icon.frame->loadTexture(ResourceUtils::getEquipImgPath("orvane_select"));
        icon.frame->setScale(kRestingFrameScale);
        icons_[hero->getType()] = icon;
    }
    // The loop leaves one gap too many after the last cell: three cells bring left to 450, and the
    // strip becomes 447 wide.
    strip_->setInnerContainerSize({left - kHeroCellGap, strip_->getInnerContainerSize().height});
    // The pattern can go only now, since the loop clones it and reads its height for each cell.
    pattern->removeFromParent();
}

void EquipLayer::onEnter() {
    TransLayer::onEnter();
    // The selection comes before the scrolling, which reads selected_. It is made here without
    // animation, and entering the layer again goes back to firstHero_.
    setIconSelected(firstHero_, false);
    locateToRoleIcon();
}

void EquipLayer::setIconSelected(ROLE_BASE_TYPE hero, bool animated) {
    // Tapping the chosen hero again neither restarts the animation nor redraws the values.
    if (hero == selected_) return;
    // The exchange stores the new hero and yields the old one in a single step. An old value that
    // has no cell is simply not found, so there is no frame to reset.
    if (const auto previous = icons_.find(std::exchange(selected_, hero)); previous != icons_.end()) {
        ImageView* frame = previous->second.frame;
        // The spring may still be running; left alone, it would go on to tint and scale the frame
        // after the reset below.
        frame->stopAllActions();
        frame->setColor(colors::kWhite);
        frame->setScale(kRestingFrameScale);
    }
    if (!icons_.contains(hero)) return;

    ImageView* frame = icons_.at(hero).frame;
    // The animated frame grows from nothing, and the action brings it to the same scale and colour
    // that the other branch sets at once.
    frame->setScale(animated ? 0 : 1);
    if (animated)
        frame->runAction(springIntoSelection());
    else
        frame->setColor(kSelectedFrameColor);
    updateRoleInfo();
}

void EquipLayer::locateToRoleIcon() {
    const auto found = icons_.find(selected_);
    const auto place = found == icons_.end() ? 0 : std::distance(icons_.begin(), found);
    // Place 0 gives 0 percent and place kHeroCount - 1 gives 100; with 13 heroes, place 6 gives
    // 50. A selection without a cell scrolls to the start.
    strip_->scrollToPercent(100.f * static_cast<float>(place) / (kHeroCount - 1), kScrollSeconds);
}

void EquipLayer::updateSelf(const ObserverEvent& event) {
    const auto type = event.typeAs<EQUIP_OBSERVER_TYPE>();
    // Only the type of the event is looked at, so a change to another hero's piece redraws this
    // one too.
    if (type != EQUIP_OBSERVER_TYPE::Initialised && type != EQUIP_OBSERVER_TYPE::NewFlagsCleared) updateRoleInfo();
}

void EquipLayer::updateRoleInfo() {
    const OrvaneRoleBase* hero = RoleModel::getInstance()->getOrvaneBaseByType(selected_);
    if (!hero) return;
    for (const EQUIP_PART_TYPE part : kEquipParts) {
        showEquipIcon(slotOf(part), wornOn(part));
        setShown(slotOf(part), "IMG_Point", EquipModel::getInstance()->canPartChange(selected_, part));
    }
    if (const RoleAppend* skin = hero->getAppendRole())
        root_->find<ImageView>("IMG_Constellation")->loadTexture(ResourceUtils::getRoleMidImgPath(skin->getResId()));
    showValues(*hero);
    showShiningStones(root_);
}

// Two of the values come from the record and two are worked out by the model from selected_, so
// the caller must pass the record of the selected hero.
void EquipLayer::showValues(const OrvaneRoleBase& hero) {
    EquipModel* model = EquipModel::getInstance();
    setText(root_, "Label_Number1", hero.getFinalDamage().toString(true));
    setText(root_, "Label_Number2", StringFormat::floatToPerStr(model->calRoleFinalCritProb(selected_)));
    setText(root_, "Label_Number3", StringFormat::floatToStr(hero.getAttackInterval(), 2));
    setText(root_, "Label_Number4", StringFormat::floatToPerStr(model->calRoleFinalCritRatio(selected_)));
}

Widget* EquipLayer::slotOf(EQUIP_PART_TYPE part) {
    return root_->find<Widget>(kSlotNames[static_cast<int>(part) - 1]);
}

// Goes from the part to the worn item's id and from there to its record. Callers take null to mean
// an empty slot.
tagTOOL_INFO* EquipLayer::wornOn(EQUIP_PART_TYPE part) const {
    EquipModel* model = EquipModel::getInstance();
    return model->getToolInfoById(model->getRolePartEquip(selected_, part));
}

void EquipLayer::onOrvaneIconClicked(ROLE_BASE_TYPE hero) {
    const OrvaneRoleBase* record = RoleModel::getInstance()->getOrvaneBaseByType(hero);
    if (!record) return;
    // A tap can select open heroes only; firstHero_ does not pass through this test.
    record->getOpenState() ? setIconSelected(hero, true) : toast("角色未解锁!");
}

void EquipLayer::onEquipClicked(EQUIP_PART_TYPE part) {
    const tagTOOL_INFO* worn = wornOn(part);
    // An empty slot has no details to show, so the tap leads straight to the choice of a piece.
    if (!worn) return onReplaceCallBack(part);
    addChild(EquipInfoLayer::create(worn, EQUIP_INFO_OPEN_TYPE::HeroSlot, [this, part] { onReplaceCallBack(part); }),
             kEquipPopupZ);
}

void EquipLayer::onReplaceCallBack(EQUIP_PART_TYPE part) {
    EquipModel* model = EquipModel::getInstance();
    EquipModel::Tools candidates = model->getSamePartEquipList(selected_, part);
    tagTOOL_INFO* worn = wornOn(part);
    // The worn piece heads the list, so the message below appears only when nothing is worn and
    // nothing else fits.
    if (worn) candidates.insert(candidates.begin(), worn);
    if (candidates.empty()) return toast("没有可替换的装备!");

    // For an empty slot the comparison is made against a default tagEquip_Param.
    model->setCurCompareParam(worn ? EquipModel::getEquipParam(worn) : tagEquip_Param{});
    // The popup hangs on the parent and may outlast this screen. The callback therefore keeps a
    // copy of the hero and calls a static method, without touching this.
    const auto wear = [hero = selected_](const tagTOOL_INFO* chosen) { onChangeSelectedCallback(chosen, hero); };
    getParent()->addChild(UniPackLayer::create(UNI_PACK_OPEN_TYPE::Replace, wear, candidates), kEquipPopupZ);
}

// A single piece goes out in the same form as a one-key change, as a map with one entry whose part
// is taken from the piece itself.
void EquipLayer::onChangeSelectedCallback(const tagTOOL_INFO* chosen, ROLE_BASE_TYPE hero) {
    EquipController::getInstance()->sendChangeMessage({hero, {{chosen->part, chosen->id}}});
}

void EquipLayer::oneKeyStrgClicked() const {
    // The model's plan gives target levels by item id; when it is empty, its failure field
    // supplies the reason shown to the player.
    const tagRole_Strength_Param plan = EquipModel::getInstance()->oneKeyStrength(selected_);
    if (plan.targetLevels.empty()) return toast(EquipModel::getStrgFailShowTxt(plan.failure));
    EquipController::getInstance()->sendStrgMessage(plan.targetLevels);
}

void EquipLayer::oneKeyChangeClicked() const {
    const tagRole_Change_Param plan = EquipModel::getInstance()->oneKeyReplace(selected_);
    // An empty plan ends here, so no request goes out without items in it.
    if (plan.itemIds.empty()) return toast("没有更好的装备可替换!");
    EquipController::getInstance()->sendChangeMessage(plan);
}

} // namespace orvane
