/*
 * Adds damage up to the maximum; death clears validity, so later hits change nothing.
 */
#include "game/battle/Monster.h"

namespace orvane {

void Monster::onHarm(const ValueUnit& damage) {
    if (!valid_ || !isAlive()) return;
    curHP_ = std::min(curHP_ + damage, maxHP_);
    valid_ = isAlive();
}

} // namespace orvane
