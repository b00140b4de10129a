#pragma once

#include "game/framework/Engine.h"

namespace orvane {

// Puts `next` in the place of a screen, which may ask for this from one of its own handlers.
inline void handOver(Node* screen, Node* next) {
    screen->getParent()->addChild(next, screen->getLocalZOrder());
    screen->setVisible(false);
    screen->runAction(act::removeSelf());
}

} // namespace orvane
