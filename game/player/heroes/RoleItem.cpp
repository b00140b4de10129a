/*
 * Draws one slot's card and turns its buttons into requests or new screens. updateDisplay reads
 * everything afresh from RoleModel through type_, so the card keeps no hero data of its own and
 * can be bound to another slot. Level and skill taps go to RoleController, and the card changes
 * only when it is told to update again; recruiting and dressing hand the whole screen over through
 * screen_, which must be set before a tap. portraitVeiled_ is the one piece of display state: it
 * hides the portrait while the reveal plays.
 */
#include "game/player/heroes/RoleItem.h"

#include "game/equipment/EquipLayer.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/gems/GemLayer.h"
#include "game/equipment/gems/GemModel.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/CustomButton.h"
#include "game/framework/ui/CustomPop.h"
#include "game/player/heroes/RecruitMainLayer.h"
#include "game/player/heroes/RoleController.h"
#include "game/player/heroes/RoleModel.h"
#include "game/player/scene/MainInfoLayer.h"

namespace orvane {
namespace {

constexpr TextStyle kName{font::Body, 35, colors::kBlack};
constexpr TextStyle kLevel{font::Body, 26, {224, 0, 95}};
constexpr TextStyle kDamage{font::Body, 26, {0, 114, 255}};
constexpr TextStyle kSuffix{font::Body, 26, colors::kBlack};
constexpr TextStyle kShareCaption{.font = font::Body, .color = colors::kBlack};
constexpr TextStyle kShare{font::Body, 22, {82, 44, 222}};
constexpr TextStyle kPrice{.font = font::Number, .size = 24, .outline = Outline{colors::kWhite, 3}};

constexpr float kGapAfterName = 8;
constexpr float kRevealDelay = 0.5f;
constexpr int kRevealZ = 77;

Text* addSuffix(Text* label, std::string_view string, const TextStyle& style) {
    Text* suffix = createText(string, style);
    suffix->setAnchorPoint(anchor::kLeft);
    label->addChild(suffix);
    return suffix;
}

// The suffix is a child of its label and moves with it, but the label's width changes with its
// text, so this has to be called again after each setString.
void moveToEndOfParent(Text* suffix) {
    suffix->setPosition(suffix->getParent()->getContentSize().at(anchor::kRight));
}

void offerGold() {
    CustomPop::confirm("金币不足,是否前往兑换?", [] {
        // The player may confirm later, so the running layer is looked up then and may be null.
        if (MainInfoLayer* hud = MainInfoLayer::running()) hud->turnToShop();
    });
}

} // namespace

bool RoleItem::init() {
    setAnchorPoint(anchor::kBottomLeft);
    // The layout is chosen once, by the type at creation. The recruit button and the share labels
    // are found only on a hero's card, so such a card may be bound to other heroes but not to the
    // crystal, nor the crystal's to a hero.
    addLayout(this, hero() ? "Ui_Role/Ui_RoleCardZ" : "Ui_Role/Ui_RoleCardC");
    portrait_ = find<ImageView>("IMG_Constellation");
    initLabels();
    initButtons();
    updateDisplay();
    return true;
}

void RoleItem::initLabels() {
    name_ = styleText(this, "Label_Name", kName);
    level_ = styleText(this, "Label_Level", kLevel);
    levelSuffix_ = addSuffix(level_, "级", kSuffix);
    damage_ = styleText(this, "Label_damage", kDamage);
    damageSuffix_ = addSuffix(damage_, hero() ? "/每秒伤害" : "/点击伤害", kSuffix);
    if (!hero()) return;
    shareCaption_ = styleText(this, "Label_damageRate", kShareCaption, "占总秒伤:");
    share_ = addSuffix(shareCaption_, "", kShare);
    moveToEndOfParent(share_);
}

void RoleItem::initButtons() {
    dressButton_ = onTap(this, "BTN_Dress", [this] {
        // type_ is read at the tap, so a card that was bound anew opens the right hero's
        // equipment. The cast gives both branches the common type Node*.
        screen_->handOverTo(hero() ? static_cast<Node*>(EquipLayer::create(type_)) : GemLayer::create());
    });
    dressDot_ = dressButton_->find("IMG_Point");
    openSkill_ = initPricedButton("BTN_UnlockSkill", "Label_8", BTN_ADVANCE_TAG::OpenSkill);
    levelUp_ = initPricedButton("BTN_LevelUp", "Label_Cost", BTN_ADVANCE_TAG::OneLevel);
    tenLevels_ = bindAdvanceButton(find<Widget>("BTN_10x"), BTN_ADVANCE_TAG::TenLevels);
    hundredLevels_ = bindAdvanceButton(find<Widget>("BTN_100x"), BTN_ADVANCE_TAG::HundredLevels);
    skillButtons_ = findSkillButtons(this);
    if (hero()) recruit_ = initPricedButton("BTN_UnlockConstellation", "Label_8", BTN_ADVANCE_TAG::Recruit);
}

RoleItem::PricedButton RoleItem::initPricedButton(std::string_view name, std::string_view priceName,
                                                  BTN_ADVANCE_TAG tag) {
    Widget* button = bindAdvanceButton(CustomButton::create(find<Button>(name)), tag);
    return {button, styleText(button, priceName, kPrice)};
}

Widget* RoleItem::bindAdvanceButton(Widget* button, BTN_ADVANCE_TAG tag) {
    onTap(button, [this, tag] { btnAdvanceClick(tag); });
    return button;
}

// Looked up at each call, so a new binding takes effect at once. The result is dereferenced
// unchecked: type_ must name a slot that RoleModel knows.
RoleBase& RoleItem::role() const {
    return *RoleModel::getInstance()->getRoleByType(type_);
}

OrvaneRoleBase* RoleItem::hero() const {
    return RoleModel::getInstance()->getOrvaneBaseByType(type_);
}

void RoleItem::setBindRoleType(ROLE_BASE_TYPE type) {
    type_ = type;
    // A reveal that was under way belongs to the previous hero.
    portrait_->stopAllActions();
    portrait_->removeAllChildren();
    // The listener that would have lifted the veil belongs to the reveal just removed. If the flag
    // stayed set, the new hero would keep showing img_who.
    portraitVeiled_ = false;
    updateDisplay();
}

void RoleItem::updateDisplay() {
    initPublicInfo();
    if (hero()) showHero(*hero());
    updateFlag();
}

void RoleItem::initPublicInfo() {
    // The crystal has no closed state and counts as open.
    const bool open = !hero() || hero()->getOpenState();
    showNumbers();
    showAdvanceButtons(open);
    showSkills(open);
    setUsable(dressButton_, open);
}

void RoleItem::showNumbers() {
    name_->setString(role().getName());
    level_->setString(std::to_string(role().getLevel()));
    // Needs the new name in place, as its width moves the level: a name at x 100 that is 80 wide
    // puts the level at 100 + 80 + 8 = 188.
    level_->setPositionX(name_->getPositionX() + name_->getContentSize().width + kGapAfterName);
    moveToEndOfParent(levelSuffix_);
    damage_->setString(role().getFinalDamage().toString());
    moveToEndOfParent(damageSuffix_);
}

void RoleItem::showHero(const OrvaneRoleBase& hero) {
    const bool open = hero.getOpenState();
    showPortrait();
    shareCaption_->setVisible(open);
    recruit_.button->setVisible(!open);
    if (open) {
        const float share = hero.getFinalDamage() / RoleModel::getInstance()->getTotalOrvaneDamage();
        share_->setString(StringFormat::floatToPerStr(share, 1));
    } else {
        showPrice(recruit_.price, hero.getOpenOrvaneCost(), hero.isCoinEnough());
        // The price follows the gold, the button isPreOpen. A tap can therefore arrive without
        // enough gold, and recruit() then offers the exchange.
        setUsable(recruit_.button, hero.isPreOpen());
    }
}

void RoleItem::showPortrait() {
    // A veiled portrait and a hero without a skin look the same: both show img_who.
    const RoleAppend* skin = portraitVeiled_ ? nullptr : hero()->getAppendRole();
    portrait_->loadTexture(skin ? ResourceUtils::getRoleSmallImgPath(skin->getResId())
                                : ResourceUtils::getRoleSmallImgPath("img_who"));
}

void RoleItem::showAdvanceButtons(bool open) {
    // The skill button and the three level buttons share one condition and take turns: if the next
    // skill opens at 10, the card switches to the skill button at level 9.
    const bool skillIsNext = role().willOpenSkill();
    openSkill_.button->setVisible(skillIsNext);
    for (Widget* button : {levelUp_.button, tenLevels_, hundredLevels_})
        button->setVisible(!skillIsNext);
    // A closed hero's card keeps them in sight; they wake with the recruit.
    for (Widget* button : {openSkill_.button, levelUp_.button, tenLevels_, hundredLevels_})
        button->setTouchEnabled(open);
    if (skillIsNext)
        showPrice(openSkill_.price, role().getOpenSkillCost(), role().canOpenSkill());
    else
        showPrice(levelUp_.price, role().getLevelUpCost(0), role().canLevelUp());
}

void RoleItem::showSkills(bool open) {
    const std::vector<AbstractSkill*> skills = role().getSkills();
    for (std::size_t i = 0; i < skillButtons_.size(); ++i) {
        Button* button = skillButtons_[i];
        button->setVisible(open && i < skills.size());
        // Also guards the index: with three skills, buttons 3 and up were hidden above, so
        // skills[3] is not read.
        if (!button->isVisible()) continue;
        bindSkillButton(button, *skills[i], role(), role().getName());
        setShown(button, "IMG_Circle_locked", !skills[i]->getIsOpened());
    }
}

// Kept apart from the numbers so that RoleLayer can refresh the dot alone when equipment or gems
// change.
void RoleItem::updateFlag() {
    dressDot_->setVisible(hero() ? EquipModel::getInstance()->canRoleChange(type_)
                                 : GemModel::getInstance()->hasActived());
}

void RoleItem::btnAdvanceClick(BTN_ADVANCE_TAG tag) {
    switch (tag) {
    case BTN_ADVANCE_TAG::OpenSkill: return openSkill();
    case BTN_ADVANCE_TAG::OneLevel: return levelUp(1);
    case BTN_ADVANCE_TAG::TenLevels: return levelUp(10);
    case BTN_ADVANCE_TAG::HundredLevels: return levelUp(100);
    case BTN_ADVANCE_TAG::Recruit: return recruit();
    }
}

// Only the first level must be affordable: the server grants as many as the gold pays for.
void RoleItem::levelUp(int levels) {
    // While a skill is the next step, the base class's canLevelUp is false. A crystal whose listed
    // skills are all open is let through here if canOpenSkill holds, so the server gets the
    // request.
    const bool crystalIsComplete = !hero() && role().canOpenSkill() && role().areAllSkillsOpen();
    if (!role().canLevelUp() && !crystalIsComplete) return offerGold();
    RoleController::getInstance()->sendLevelupMessage(type_, levels);
}

void RoleItem::openSkill() {
    if (!role().canOpenSkill()) return offerGold();
    RoleController::getInstance()->sendOpenSkillMessage(type_);
}

void RoleItem::recruit() {
    if (!hero()->canOrvaneOpen()) return offerGold();
    screen_->handOverTo(RecruitMainLayer::create(type_));
}

void RoleItem::playRecruitAni() {
    // The flag, not just the picture, has to change: an updateDisplay during the delay or the
    // burst goes through showPortrait too and would otherwise give the new skin away early.
    portraitVeiled_ = true;
    showPortrait();
    portrait_->runAction(act::sequence(act::delay(kRevealDelay), act::call([this] { revealPortrait(); })));
}

void RoleItem::revealPortrait() {
    Armature* burst =
        addArmature(portrait_, "Ani_Brevic_goumaixingzuo", portrait_->getContentSize().center(), kRevealZ);
    // The skin is swapped at the animation's own kCoveredEvent rather than after a fixed time. The
    // listener is attached before the animation starts, so an early event is not missed.
    burst->setFrameEventListener([this](const std::string& event) {
        if (event != kCoveredEvent) return;
        portraitVeiled_ = false;
        showPortrait();
    });
    burst->removeOnComplete();
    burst->playWithIndex(0, Armature::Once);
}

} // namespace orvane
