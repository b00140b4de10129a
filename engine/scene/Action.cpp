/*
 * Plays an action up to a time, ending on its exact duration.
 */
#include "engine/scene/Action.h"

namespace engine {

bool Action::playTo(Node& target, double time) {
    const bool over = isOverAt(time);
    seek(target, over ? duration_ : time);
    return over;
}

} // namespace engine
