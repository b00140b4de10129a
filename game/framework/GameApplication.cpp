/*
 * Brings the game up for the host. Launching prepares the view, then the resolution and frame
 * rate, and enters the logo scene last, so that the scene is created with these settings in place.
 * Going to the background stops the director's animation until the game returns.
 */
#include "game/framework/GameApplication.h"

#include "game/account/login/SceneLogo.h"
#include "game/framework/Engine.h"
#include "game/framework/Resolution.h"
#include "game/framework/utils/Singleton.h"

namespace orvane {
namespace {

constexpr const char* kWindowTitle = "Orvane-DEMO";
constexpr float kFramesPerSecond = 60;
// Filling a frame that is squatter than this would crop the top bar and the toolbar.
constexpr float kMinHeightToWidthForNoBorder = 1.5f;

// A 768 by 1024 frame gives 1.33 and shows the whole layout, while 720 by 1280 gives 1.78 and is
// filled. Exactly 1.5 is filled too.
ResolutionPolicy policyFor(Size frame) {
    return frame.height / frame.width < kMinHeightToWidthForNoBorder ? ResolutionPolicy::ShowAll
                                                                     : ResolutionPolicy::NoBorder;
}

} // namespace

GameApplication::~GameApplication() {
    destroyAllSingletons();
}

bool GameApplication::onLaunch() {
    Director* director = Director::getInstance();
    if (!director->getView()) director->setView(View::create(kWindowTitle));
    View* view = director->getView();
    if (!view) return false; // there is no display

    view->setDesignResolutionSize(designResolutionSize, policyFor(view->getFrameSize()));
    // Both sizes are 720 by 1280 at present, so the factor is 1.
    director->setContentScaleFactor(std::min(designResolutionRes.size.width / designResolutionSize.width,
                                             designResolutionRes.size.height / designResolutionSize.height));
    // The constant is a float, since an integer 1 / 60 would be 0.
    director->setAnimationInterval(1 / kFramesPerSecond);
    director->replaceScene(SceneLogo::create());
    return true;
}

void GameApplication::onEnterBackground() {
    Director::getInstance()->stopAnimation();
}

void GameApplication::onEnterForeground() {
    Director::getInstance()->startAnimation();
}

} // namespace orvane
