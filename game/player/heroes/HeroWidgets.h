#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/TextStyle.h"

#include <array>
#include <string>

// What the hero cards and the recruit screens show alike.
namespace orvane {

class AbstractSkill;
class RoleBase;
class ValueUnit;

using SkillButtons = std::array<Button*, 7>;

// "BTN_Skill_1" to "BTN_Skill_7" below `root`.
SkillButtons findSkillButtons(Node* root);
// Gives the button the skill's icon and its tooltip, which names `ownerName` and the level of a skill still closed.
void bindSkillButton(Button* button, const AbstractSkill& skill, const RoleBase& owner, std::string ownerName);

// Black when the player can pay, else red.
void showPrice(Text* label, const ValueUnit& price, bool affordable);

} // namespace orvane
