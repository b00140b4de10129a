/*
 * Finds, fills and wires the widgets that show skills and prices on hero screens; a button's
 * tooltip is put together at the moment of the tap.
 */
#include "game/player/heroes/HeroWidgets.h"

#include "engine/io/Files.h"
#include "game/battle/skills/AbstractSkill.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/UISkillTips.h"
#include "game/player/heroes/RoleBase.h"

namespace orvane {
namespace {

// How far above a button's middle its tooltip points, in button heights.
constexpr float kTooltipLift = 0.2f;

void loadSkillIcon(Button* button, const AbstractSkill& skill) {
    const std::string path = StringFormat::format("Image/Icon/Skill/%d.png", skill.getRow()->getIntData("res"));
    // An icon already shown is not loaded again, and a missing file leaves the button's picture as
    // it is.
    if (path != button->getTexturePath() && Files::exists(path)) button->loadTextures(path, path);
}

} // namespace

SkillButtons findSkillButtons(Node* root) {
    SkillButtons buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = root->find<Button>("BTN_Skill_" + std::to_string(i + 1));
    return buttons;
}

void bindSkillButton(Button* button, const AbstractSkill& skill, const RoleBase& owner, std::string ownerName) {
    loadSkillIcon(button, skill);
    // The owner is held by reference and must outlive this handler, while `open` is a copy: bind
    // again once the skill has opened.
    onTap(button, [button, &owner, name = std::move(ownerName), id = skill.getSkillId(), open = skill.getIsOpened()] {
        // -1 stands for no level to show. A closed skill that opens at 25 gives the name followed
        // by 25.
        const int level = open ? -1 : owner.getSkillOpenLv(id);
        const Vec2 point = button->getWorldBox().center() + Vec2{0, kTooltipLift * button->getContentSize().height};
        UISkillTips::show(id, point, level == -1 ? "" : name + std::to_string(level));
    });
}

void showPrice(Text* label, const ValueUnit& price, bool affordable) {
    styleText(label, {.color = affordable ? colors::kBlack : colors::kRed}, price.toString());
}

} // namespace orvane
