#pragma once

#include <string>

namespace engine {

// One looping music track and any number of one-shot effects. The sound device is opened on first use; without one
// the game runs silently, and a sound file that does not exist is still reported as missing. Main thread only.
class Audio {
public:
    Audio() = delete;

    static void playMusic(const std::string& path);
    // Keeps the track loaded, so that playing it again costs nothing.
    static void stopMusic();
    // The track that is playing, or would be with a sound device; empty when none.
    static const std::string& currentMusic();

    static void playEffect(const std::string& path);
    // From 0 to 1.
    static void setEffectsVolume(float volume);

    // Frees every sound and closes the device; a later call opens it again.
    static void shutdown();
};

} // namespace engine
