/*
 * Builds a dimmed full-screen stage, plays the banner once above its centre, and offers a centred
 * strip in whose coordinates subclasses place their icons and bursts.
 */
#include "game/commerce/shop/DrawStage.h"

#include "engine/ui/Panel.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/NodeHelpers.h"

namespace orvane {
namespace {

constexpr int kShadeOpacity = 160;
constexpr Vec2 kBannerOffset{0, 200};
constexpr float kStripHeight = 280;

} // namespace

DrawStage::DrawStage(const char* bannerMovement) : strip_(Panel::create({visibleSize().width, kStripHeight})) {
    setOpacity(kShadeOpacity);
    setContentSize(visibleSize());
    setPosition(visibleOrigin());
    addArmature(this, "Ani_Xingzuojiesuan_luozi", visibleSize().center() + kBannerOffset)
        ->play(bannerMovement, Armature::Once);
    strip_->setAnchorPoint(anchor::kCenter);
    addCentered(this, strip_);
}

void DrawStage::burst(const char* movement, Vec2 position) {
    Armature* sparks = addArmature(strip_, "Ani_Orvane_jiesuan", position);
    sparks->play(movement, Armature::Once);
    // A burst removes itself when its movement ends, so repeated bursts do not pile up in the
    // strip; the banner has no such call and stays.
    sparks->removeOnComplete();
}

} // namespace orvane
