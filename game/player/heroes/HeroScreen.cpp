#include "game/player/heroes/HeroScreen.h"

#include "game/framework/ui/NodeHelpers.h"

namespace orvane {
namespace {

// The backdrop stops below the HUD's top bar, so that the gold stays in sight while it is being spent.
constexpr float kTopBarHeight = 150;

} // namespace

Widget* HeroScreen::open(std::string_view layout) {
    TransLayer::init();
    setContentSize({getContentSize().width, getContentSize().height - kTopBarHeight});
    return addLayout(this, layout);
}

void HeroScreen::handOverTo(Node* next) {
    getParent()->addChild(next);
    setVisible(false);
    runAction(act::removeSelf());
}

} // namespace orvane
