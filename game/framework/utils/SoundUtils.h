#pragma once

#include "game/framework/utils/Singleton.h"

#include <string>

namespace orvane {

// Plays music and effects by name, and keeps the player's two sound switches across restarts.
class SoundUtils : public Singleton<SoundUtils> {
public:
    SoundUtils();

    static void playSoundMusic(const std::string& name) { getInstance()->playMusic(name); }
    static void playSoundEffect(const std::string& name) { getInstance()->playEffect(name); }

    // Loops the track; the track that is already playing is not restarted.
    void playMusic(const std::string& name);
    void playEffect(const std::string& name) const;

    // Switching on plays nothing by itself: the next playMusic() does.
    void setSoundMusicOn(bool on);
    void setSoundEffectOn(bool on);
    bool getSoundMusicOn() const { return musicOn_; }
    bool getSoundEffectOn() const { return effectOn_; }

private:
    bool musicOn_;
    bool effectOn_;
    std::string currentTrack_;
};

} // namespace orvane
