#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/framework/utils/Installation.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Audio, PlaysWithOrWithoutADeviceAndReportsOnlyMissingFiles) {
    Files::setSearchPaths({orvane::installation::assetsDirectory()});
    for (const std::string driver : {"dummy", "absent"}) {
        ::setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        testing::internal::CaptureStderr();
        Audio::playMusic("Sound/music/bgm.mp3");
        Audio::playEffect("Sound/effect/click.mp3");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("cannot decode")));

        Audio::playEffect(driver + ".mp3");
        EXPECT_THAT(takeMissingReports(), testing::ElementsAre("file " + driver + ".mp3"));
        Audio::shutdown();
    }
}

} // namespace
} // namespace engine
