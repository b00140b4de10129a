/*
 * Sizes the view to the ball's picture and lays the shadow one layer beneath it; with no actor
 * added, playAction and addAction return null.
 */
#include "game/battle/views/UICrystal.h"

namespace orvane {
namespace {

constexpr Vec2 kShadowOffset{0, 48};

} // namespace

bool UICrystal::init() {
    Sprite* ball = Sprite::create("Image/Icon/Crystal/img_shuijingqiu_1.png");
    setContentSize(ball->getContentSize());
    ball->setAnchorPoint(anchor::kBottom);
    ball->setPosition(getContentSize().at(anchor::kBottom));
    addChild(ball, kActorZ);

    Sprite* shadow = Sprite::create("Image/Icon/Crystal/img_yingzi_1.png");
    shadow->setAnchorPoint(anchor::kTop);
    // The shadow hangs from 48 above the ball's foot, so its upper part lies behind the ball.
    shadow->setPosition(ball->getPosition() + kShadowOffset);
    addChild(shadow, kActorZ - 1);
    return true;
}

} // namespace orvane
