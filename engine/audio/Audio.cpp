#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kEvery = -1; // SDL_mixer's "any channel", "all channels" and "loop for ever"
constexpr int kMusicFadeInMilliseconds = 600;

// While it lives, standard error goes nowhere. The system's sound libraries below SDL write a dozen lines there when
// they find no device, which tell a player nothing that one line of ours does not.
class SilencedStandardError {
public:
    SilencedStandardError() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        std::fflush(stderr);
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~SilencedStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    SilencedStandardError(const SilencedStandardError&) = delete;
    SilencedStandardError& operator=(const SilencedStandardError&) = delete;

private:
    int saved_;
};

// The sound device, open for as long as this lives if there is one.
class Device {
public:
    Device() {
        {
            const SilencedStandardError quiet;
            started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
            open_ = started_ && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        }
        if (open_)
            Mix_AllocateChannels(kEffectChannels);
        else
            logInfo("Audio", std::string("no sound device, so the game plays silently: ") + SDL_GetError());
    }

    ~Device() {
        if (open_) Mix_CloseAudio();
        Mix_Quit();
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool isOpen() const { return open_; }

private:
    bool started_ = false;
    bool open_ = false;
};

// Each file is looked for and decoded once; one that cannot be played is remembered as null.
template <class Sound, void (*release)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& path, const Device& device, Sound* (*load)(const char*)) {
        const auto [entry, isNew] = sounds_.try_emplace(path, nullptr, release);
        if (isNew) {
            const auto file = Files::fullPath(path);
            if (file.empty() || !device.isOpen()) return nullptr;
            entry->second.reset(load(file.c_str()));
            if (!entry->second) logError("Audio", "cannot decode " + path + ": " + Mix_GetError());
        }
        return entry->second.get();
    }

private:
    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> sounds_;
};

struct Mixer {
    Device device; // first, so that it closes after the sounds are freed
    SoundCache<Mix_Music, Mix_FreeMusic> tracks;
    SoundCache<Mix_Chunk, Mix_FreeChunk> effects;
};

std::unique_ptr<Mixer> openMixer;
std::string playingTrack;
float effectsVolume = 1;

Mixer& mixer() {
    if (!openMixer) openMixer = std::make_unique<Mixer>();
    return *openMixer;
}

} // namespace

void Audio::playMusic(const std::string& path) {
    stopMusic();
    playingTrack = path;
    if (auto* track = mixer().tracks.get(path, mixer().device, Mix_LoadMUS))
        Mix_FadeInMusic(track, kEvery, kMusicFadeInMilliseconds);
}

void Audio::stopMusic() {
    playingTrack.clear();
    if (openMixer && openMixer->device.isOpen()) Mix_HaltMusic();
}

const std::string& Audio::currentMusic() {
    return playingTrack;
}

void Audio::playEffect(const std::string& path) {
    auto* effect = mixer().effects.get(path, mixer().device, [](const char* file) { return Mix_LoadWAV(file); });
    if (!effect) return;
    Mix_VolumeChunk(effect, static_cast<int>(effectsVolume * MIX_MAX_VOLUME));
    // With every channel busy the effect is dropped; nobody would hear it among the others.
    Mix_PlayChannel(kEvery, effect, 0);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume = std::clamp(volume, 0.f, 1.f);
}

void Audio::shutdown() {
    stopMusic();
    openMixer.reset();
}

} // namespace engine
