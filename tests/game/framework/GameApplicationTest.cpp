/*
 * Launches the application once for each frame shape on an offscreen view, and compares the area
 * that ends up visible to within one unit.
 */
#include "game/framework/GameApplication.h"

#include "tests/game/framework/ModuleStage.h"

namespace orvane::test {
namespace {

using Launch = ModuleStage;

TEST_F(Launch, SquatFramesShowEverythingAndTallOnesAreFilled) {
    // The last frame keeps the full height, so its visible width is 1280 * 270 / 600 = 576.
    const std::pair<Size, Size> visibleInFrame[] = {
        {{384, 512}, {720, 1280}}, {{360, 540}, {720, 1080}}, {{360, 640}, {720, 1280}}, {{270, 600}, {576, 1280}}};

    for (const auto& [frameSize, visible] : visibleInFrame) {
        director.setView(View::create({.size = frameSize, .offscreen = true}));
        GameApplication application;
        ASSERT_TRUE(application.onLaunch());
        EXPECT_NEAR(visibleSize().width, visible.width, 1) << frameSize.height;
        EXPECT_NEAR(visibleSize().height, visible.height, 1) << frameSize.height;
        director.shutDown();
    }
}

} // namespace
} // namespace orvane::test
