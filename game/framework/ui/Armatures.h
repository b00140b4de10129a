#pragma once

#include "engine/animation/Armature.h"
#include "game/framework/Engine.h"

namespace orvane {

// The frame event of an effect that hides a picture while the picture is exchanged.
constexpr std::string_view kCoveredEvent = "dangzhu";

// The armature of that name, such as "Ani_Brevik_qiandao", from its own folder under "Image/". Nothing plays yet.
Armature* createArmature(std::string_view name);
// The same, added to `parent` at a position and a z-order.
Armature* addArmature(Node* parent, std::string_view name, Vec2 position, int z = 0);

} // namespace orvane
