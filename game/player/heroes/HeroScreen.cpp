#include "game/player/heroes/HeroScreen.h"

#include "game/framework/ui/NodeHelpers.h"
#include "game/framework/ui/ToolbarScreen.h"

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
    handOver(this, next);
}

} // namespace orvane
