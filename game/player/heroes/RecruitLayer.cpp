/*
 * Presents one skin for a hero slot and lets the player go back, draw another skin at random or
 * recruit. init() lays out what does not change with the skin, and updateUI() fills in what
 * depends on skin_, so a random draw just changes skin_ and calls it again. The other buttons hand
 * the screen's place to RecruitMainLayer or RoleLayer.
 */
#include "game/player/heroes/RecruitLayer.h"

#include "game/framework/Screen.h"
#include "game/framework/ui/CustomButton.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/heroes/RecruitMainLayer.h"
#include "game/player/heroes/RoleController.h"
#include "game/player/heroes/RoleLayer.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {
namespace {

constexpr TextStyle kName{.font = font::Title, .outline = Outline{{209, 58, 33}, 6}};
constexpr TextStyle kDescription{font::Body, 22, {86, 67, 228}};
constexpr TextStyle kPrice{.font = font::Title, .size = 28, .outline = Outline{colors::kWhite, 6}};
constexpr TextStyle kSkillHeading{font::Title, 40, {244, 124, 44}, Outline{{255, 222, 109}, 6}};

} // namespace

bool RecruitLayer::init() {
    const OrvaneRoleBase* hero = RoleModel::getInstance()->getOrvaneBaseByType(getBaseType());
    // showSkills() uses the same hero without a null test and relies on this one.
    if (!hero) return false;
    Widget* root = open("Ui_Role/Ui_RoleInformation");
    title_ = styleText(root, "Label_Title", kScreenTitle);
    name_ = styleText(root, "Label_Name", kName);
    description_ = styleText(root, "Label_Talk", kDescription);
    portrait_ = addCentered(root->find("Panel_Constellation"), ImageView::create());
    styleText(root, "Label_Skill", kSkillHeading, "星座技能");
    skillButtons_ = findSkillButtons(root);
    initButtons();
    // The cost belongs to the slot, not to the skin, so a new draw leaves it alone.
    showPrice(styleText(root, "Label_Cost", kPrice), hero->getOpenOrvaneCost(), hero->isCoinEnough());
    updateUI();
    return true;
}

void RecruitLayer::initButtons() {
    const auto bind = [this](Widget* button, BTN_ROLE_INFO_TAG tag) { onTap(button, [this, tag] { btnClick(tag); }); };
    bind(find<Widget>("BTN_back"), BTN_ROLE_INFO_TAG::Back);
    bind(find<Widget>("BTN_rechange"), BTN_ROLE_INFO_TAG::Change);
    bind(find<Widget>("BTN_Random"), BTN_ROLE_INFO_TAG::Random);
    bind(CustomButton::create(find<Button>("BTN_Get")), BTN_ROLE_INFO_TAG::Recruit);
}

void RecruitLayer::updateUI() {
    const RoleAppend* skin = RoleModel::getInstance()->getRoleAppendByType(skin_);
    // An unknown skin keeps what is on display.
    if (!skin) return;
    portrait_->loadTexture(ResourceUtils::getRoleBigImgPath(skin->getResId()));
    title_->setString("招聘" + skin->getName() + "吐槽师");
    name_->setString(skin->getName());
    description_->setString(skin->getCharaDes());
    showSkills(skin->getName());
}

void RecruitLayer::showSkills(const std::string& skinName) {
    OrvaneRoleBase* hero = RoleModel::getInstance()->getOrvaneBaseByType(getBaseType());
    // A closed hero has not made its skills yet.
    hero->updateSkillList();
    // Rebuilding the skills for a new draw does not upset buttons bound before: they hold the hero
    // and a skill id, not the skill.
    const std::vector<AbstractSkill*> skills = hero->getSkills();
    // Stops at the shorter of the two: with five skills, buttons six and seven stay untouched.
    for (std::size_t i = 0; i < skills.size() && i < skillButtons_.size(); ++i)
        bindSkillButton(skillButtons_[i], *skills[i], *hero, skinName);
}

void RecruitLayer::btnClick(BTN_ROLE_INFO_TAG tag) {
    switch (tag) {
    case BTN_ROLE_INFO_TAG::Back:
    case BTN_ROLE_INFO_TAG::Change: return handOverTo(RecruitMainLayer::create(getBaseType()));
    case BTN_ROLE_INFO_TAG::Random: skin_ = RoleModel::getInstance()->getRandRecruitType(skin_); return updateUI();
    case BTN_ROLE_INFO_TAG::Recruit:
        RoleController::getInstance()->sendRecruitMessage(skin_);
        // Follows the send at once, without waiting here for the outcome.
        return handOverTo(RoleLayer::create(getBaseType()));
    }
}

} // namespace orvane
