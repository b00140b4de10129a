#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What an armature or skeleton file holds: a tree of parts cut from one sheet, and the clips that move them.
// Immutable, and shared by every node that shows the file. It holds no texture, so unused sheets can be dropped.
struct RigData {
    enum Channel { X, Y, ScaleX, ScaleY, Rotation, Opacity, ChannelCount };
    using Pose = std::array<float, ChannelCount>;

    struct Part {
        std::string name;
        int parent = -1; // an earlier part, or -1 for the rig itself
        Rect region;     // sheet pixels; empty for a part that only groups others
        Vec2 anchor;
        bool additive = false;
        Pose rest{};
    };

    struct Key {
        float time;
        float value;
    };

    // One channel of one part. Easing is baked by the content build, so values run straight from key to key.
    struct Curve {
        std::size_t part = 0;
        Channel channel = X;
        std::vector<Key> keys; // never empty, ascending in time

        float valueAt(float time) const;
    };

    struct Event {
        float time;
        std::string name;
    };

    struct Clip {
        std::string name;
        float duration = 0;
        bool loop = false;
        std::vector<Curve> curves;
        std::vector<Event> events; // ascending in time
    };

    // Reads the files once and then answers from memory. A missing or damaged file is reported and gives an empty rig.
    static std::shared_ptr<const RigData> load(const std::string& file, const std::string& atlasFile);

    const Clip* findClip(std::string_view name) const;

    std::string file;
    std::string sheet;
    float height = 0;
    std::vector<Part> parts;
    std::vector<Clip> clips;
};

} // namespace engine
