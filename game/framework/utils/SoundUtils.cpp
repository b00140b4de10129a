#include "game/framework/utils/SoundUtils.h"

#include "engine/audio/Audio.h"
#include "engine/io/KeyValueStore.h"
#include "game/framework/utils/ResourceUtils.h"

namespace orvane {
namespace {

using engine::Audio;
using engine::KeyValueStore;

constexpr const char* kMusicSwitch = "isMusicOn";
constexpr const char* kEffectSwitch = "isEffectOn";

} // namespace

SoundUtils::SoundUtils()
    : musicOn_(KeyValueStore::shared().getBool(kMusicSwitch, true)),
      effectOn_(KeyValueStore::shared().getBool(kEffectSwitch, true)) {
    Audio::setEffectsVolume(1);
}

void SoundUtils::playMusic(const std::string& name) {
    if (!musicOn_ || name == currentTrack_) return;
    currentTrack_ = name;
    Audio::playMusic(ResourceUtils::getSoundMusicPath(name));
}

void SoundUtils::playEffect(const std::string& name) const {
    if (effectOn_) Audio::playEffect(ResourceUtils::getSoundEffectPath(name));
}

void SoundUtils::setSoundMusicOn(bool on) {
    musicOn_ = on;
    KeyValueStore::shared().setBool(kMusicSwitch, on);
    if (on) return;
    currentTrack_.clear();
    Audio::stopMusic();
}

void SoundUtils::setSoundEffectOn(bool on) {
    effectOn_ = on;
    KeyValueStore::shared().setBool(kEffectSwitch, on);
}

} // namespace orvane
