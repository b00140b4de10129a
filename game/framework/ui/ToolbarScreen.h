#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/TextStyle.h"

// What the screens in the HUD's holder have in common.
namespace orvane {

constexpr TextStyle kScreenTitle{font::Title, 40, {255, 240, 4}, Outline{{205, 48, 6}, 4}};

// Puts `next` in a screen's place. The screen leaves in the next frame, so it may ask from one of its handlers.
inline void handOver(Node* screen, Node* next) {
    screen->getParent()->addChild(next, screen->getLocalZOrder());
    screen->setVisible(false);
    screen->runAction(act::removeSelf());
}

} // namespace orvane
