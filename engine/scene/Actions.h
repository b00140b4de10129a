#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Easing.h"

#include <concepts>
#include <functional>
#include <vector>

// The vocabulary of actions; durations are in seconds and come first.
//
//     toast->runAction(act::sequence(act::ease(Ease::BackOut, act::scaleTo(0.2f, 1)), act::delay(1),
//                                    act::fadeOut(0.3f), act::removeSelf()));
namespace engine::act {

// One after the other. Instant steps that are due still run after an earlier one removed the node.
Action* sequence(const std::vector<Action*>& steps);
Action* sequence(std::convertible_to<Action*> auto... steps) {
    return sequence(std::vector<Action*>{steps...});
}
// All at once, for as long as the longest.
Action* spawn(const std::vector<Action*>& parts);
Action* spawn(std::convertible_to<Action*> auto... parts) {
    return spawn(std::vector<Action*>{parts...});
}
Action* repeat(Action* action, int times);
Action* forever(Action* action);
Action* ease(Ease curve, Action* action);

Action* delay(float seconds);
Action* call(std::function<void()> callback);
Action* removeSelf();
Action* show();
Action* hide();
Action* place(Vec2 position);

// Moves that play at the same time add up.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
// Cubic curves from where the node stands: through points of the parent's space, or through offsets.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
// Takes the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);

// Anything else: `apply` gets the progress, from 0 to 1.
Action* tween(float seconds, std::function<void(float progress)> apply);

} // namespace engine::act
