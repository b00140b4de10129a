#include "game/social/guide/ChatLayer.h"

#include "game/framework/ui/NodeHelpers.h"
#include "game/social/guide/GuideManager.h"

namespace orvane {
namespace {

constexpr int kDimOpacity = 150;

} // namespace

ChatLayer::ChatLayer(const std::string& canvName, int talkId, bool isForced, GUIDE_STRIKE_TYPE strikeType,
                     GUIDE_ANI_TYPE marker)
    : GuideOverlay(canvName, talkId) {
    if (strikeType != GUIDE_STRIKE_TYPE::Talk) showPortrait();
    if (marker != GUIDE_ANI_TYPE::FingerSlide) showMarker(marker);
    if (!isForced) return;

    addChild(ColorLayer::create(colors::kBlack, kDimOpacity), -1);
    swallowTouches(this, [this] { scheduleOnce("ChatLayer-create", [this] { leave(); }); });
}

// The next line's box comes before this one goes, so the dimming never blinks.
void ChatLayer::leave() {
    GuideManager::getInstance()->next();
    removeFromParent();
}

} // namespace orvane
