/*
 * Puts up a centred logo, lets it stand for two seconds as an action on the layer, then replaces
 * the scene with a new login scene over a fade of one second.
 */
#include "game/account/login/SceneLogo.h"

#include "game/account/login/SceneLogin.h"
#include "game/framework/Engine.h"

namespace orvane {
namespace {

constexpr float kLogoSeconds = 2;
constexpr float kFadeSeconds = 1;

} // namespace

bool SceneLogo::init() {
    addChild(LayerLogo::create());
    return true;
}

bool LayerLogo::init() {
    auto* logo = Sprite::create("Image/Bg/img_logo.png");
    logo->setPosition(winSize().center());
    addChild(logo);
    runAction(act::sequence(act::delay(kLogoSeconds), act::call([this] { finish(); })));
    return true;
}

void LayerLogo::finish() {
    Director::getInstance()->replaceScene(SceneLogin::create(), kFadeSeconds);
}

} // namespace orvane
