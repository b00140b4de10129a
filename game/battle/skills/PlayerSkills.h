#pragma once

#include "engine/core/Ref.h"

#include <span>
#include <vector>

// The skills that the player fights with. The role records own them; each is null or empty while there is no crystal.
namespace orvane {

class ActiveSkill;
class AutoSkill;
class ClickSkill;
class NormalSkill;

// In the skill bar's order.
std::span<const engine::RefPtr<ActiveSkill>> getActiveSkill();
// Of the open heroes, in the hero list's stored order.
std::vector<NormalSkill*> getNormalSkill();
ClickSkill* getClickSkill();
AutoSkill* getAutoSkill();

} // namespace orvane
