#pragma once

#include "engine/animation/Rig.h"

namespace engine {

// A figure or a fight's effect, read from a .skel and an .atlas file. Animations play on one track, and each playing
// has listeners of its own. The entry that is handed out lasts until another takes its place.
//
//     monster->setAnimation("dead", false).onComplete = [this] { dropGold(); };
class Skeleton : public Rig {
public:
    Skeleton(const std::string& skeletonFile, const std::string& atlasFile)
        : Rig(RigData::load(skeletonFile, atlasFile)) {}

    // Replaces what plays and what is queued.
    TrackEntry& setAnimation(std::string_view name, bool loop) { return start(clipNamed(name), loop); }
    // Plays after what is queued; a loop gives way at the end of its round.
    TrackEntry& addAnimation(std::string_view name, bool loop) { return enqueue(clipNamed(name), loop); }

    // How tall the file says the figure stands.
    float getDeclaredHeight() const { return data().height; }
};

} // namespace engine
