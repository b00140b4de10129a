#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Button;
class CheckBox;
class ImageView;
class ListView;
class LoadingBar;
class PageView;
class Panel;
class ScrollView;
class Text;
class TextField;
class Widget;
} // namespace engine

// Makes the engine's names visible in the module, with short ways to the director's services.
namespace orvane {

using namespace engine;

inline Scheduler& scheduler() {
    return Director::getInstance()->getScheduler();
}
inline Scene* runningScene() {
    return Director::getInstance()->getRunningScene();
}
inline Size winSize() {
    return Director::getInstance()->getWinSize();
}
inline Size visibleSize() {
    return Director::getInstance()->getVisibleSize();
}
inline Vec2 visibleOrigin() {
    return Director::getInstance()->getVisibleOrigin();
}

} // namespace orvane
