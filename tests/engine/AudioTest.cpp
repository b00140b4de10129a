/*
 * Runs the same music and effect calls under three SDL audio drivers, and checks that trouble with
 * the device costs at most one log line while a missing file is still reported.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/framework/utils/Installation.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// Without a sound card, the system's own driver has much to say; the player hears of it once.
TEST(Audio, PlaysWithOrWithoutADeviceAndReportsOnlyMissingFiles) {
    Files::setSearchPaths({orvane::installation::assetsDirectory()});
    for (const std::string driver : {"dummy", "absent", "alsa"}) {
        ::setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        testing::internal::CaptureStderr();
        Audio::playMusic("Sound/music/bgm.mp3");
        Audio::playEffect("Sound/effect/click.mp3");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::Not(testing::HasSubstr("cannot decode")));
        // The dummy driver must stay silent. The other two may fail to open, and then both play
        // calls together may log a single line.
        EXPECT_LE(std::ranges::count(said, '\n'), driver == "dummy" ? 0 : 1) << said;
        EXPECT_EQ(Audio::currentMusic(), "Sound/music/bgm.mp3");

        Audio::playEffect(driver + ".mp3");
        EXPECT_THAT(takeMissingReports(), testing::ElementsAre("file " + driver + ".mp3"));
        // Ends the round, so that the next driver name is set before audio is used again.
        Audio::shutdown();
    }
}

} // namespace
} // namespace engine
