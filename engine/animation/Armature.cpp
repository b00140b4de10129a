/*
 * Starts clips by name or index and passes their events and ends on to listeners kept in the node.
 * Each playing gets a new track entry, which is hooked up to those listeners again.
 */
#include "engine/animation/Armature.h"

namespace engine {

Armature::Armature(const std::string& file) : Rig(RigData::load(file, file)) {}

void Armature::play(std::string_view movement, Repeat repeat) {
    play(clipNamed(movement), repeat);
}

void Armature::playWithIndex(std::size_t index, Repeat repeat) {
    play(index < data().clips.size() ? data().clips[index] : clipNamed("#" + std::to_string(index)), repeat);
}

void Armature::setFrameEventListener(std::function<void(const std::string&)> listener) {
    onFrameEvent_ = std::move(listener);
}

void Armature::play(const RigData::Clip& clip, Repeat repeat) {
    TrackEntry& entry = start(clip, repeat == AsData ? clip.loop : repeat == Loop);
    // A looping entry gets no handler, so the end of a round neither removes the node nor calls
    // the listener.
    if (!entry.loop) entry.onComplete = [this] { complete(); };
    entry.onEvent = [this](const std::string& event) {
        if (const auto listener = onFrameEvent_) listener(event);
    };
}

void Armature::complete() {
    if (removesItself_) removeFromParent();
    if (const auto listener = onComplete_) listener();
}

} // namespace engine
