/*
 * Turns animation files written as JSON into rig data and looks up clips by name and curve values
 * by time. Reading goes from the file down to parts, clips and curves, and checks on the way what
 * playing relies on: parents before children, curves that point at existing parts and channels, at
 * least one key in a curve, and clips with a length. A broken rule throws, and the load turns that
 * into a report and an empty rig.
 */
#include "engine/animation/RigData.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <json/json.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

void require(bool condition, const char* reason) {
    if (!condition) throw std::runtime_error(reason);
}

Json::Value readJson(const std::string& file) {
    const auto text = Files::read(file);
    Json::Value root;
    require(text && Json::Reader().parse(*text, root, false), "unreadable");
    return root;
}

RigData::Part readPart(const Json::Value& json, const Json::Value& regions) {
    RigData::Part part{.name = json["name"].asString(),
                       .parent = json["parent"].asInt(),
                       .anchor = {json["anchor"][0].asFloat(), json["anchor"][1].asFloat()},
                       .additive = json["additive"].asBool()};
    // A negative index means a part without a picture, whose region stays empty.
    if (const int index = json["region"].asInt(); index >= 0) {
        const Json::Value& box = regions[index];
        part.region = {box[0].asFloat(), box[1].asFloat(), box[2].asFloat(), box[3].asFloat()};
    }
    for (int channel = 0; channel < RigData::ChannelCount; ++channel)
        part.rest[channel] = json["rest"][channel].asFloat();
    return part;
}

RigData::Curve readCurve(const Json::Value& json, std::size_t partCount) {
    const Json::Value& keys = json["keys"];
    require(json["part"].asUInt() < partCount && json["channel"].asUInt() < RigData::ChannelCount, "a stray curve");
    require(keys.size() >= 2, "a curve without keys");
    RigData::Curve curve{json["part"].asUInt(), static_cast<RigData::Channel>(json["channel"].asInt()), {}};
    // Times and values alternate: [0, 1, 0.5, 3] gives the keys (0, 1) and (0.5, 3). An odd number
    // left at the end is ignored.
    for (Json::ArrayIndex i = 0; i + 1 < keys.size(); i += 2)
        curve.keys.push_back({keys[i].asFloat(), keys[i + 1].asFloat()});
    return curve;
}

RigData::Clip readClip(const Json::Value& json, std::size_t partCount) {
    RigData::Clip clip{json["name"].asString(), json["duration"].asFloat(), json["loop"].asBool(), {}, {}};
    require(clip.duration > 0, "a clip without length");
    for (const Json::Value& curve : json["curves"])
        clip.curves.push_back(readCurve(curve, partCount));
    for (const Json::Value& event : json["events"])
        clip.events.push_back({event["time"].asFloat(), event["name"].asString()});
    return clip;
}

RigData readRig(const std::string& file, const std::string& atlasFile) {
    const Json::Value json = readJson(file);
    const Json::Value atlas = atlasFile == file ? json : readJson(atlasFile);
    RigData rig{.file = file, .sheet = atlas["sheet"].asString(), .height = json["height"].asFloat()};
    for (const Json::Value& part : json["parts"]) {
        // The part at index 2 may have parent 0, 1 or a negative number. Posing in a single pass
        // depends on this.
        require(part["parent"].asInt() < std::ssize(rig.parts), "a part before its parent");
        rig.parts.push_back(readPart(part, atlas["regions"]));
    }
    for (const Json::Value& clip : json["clips"])
        rig.clips.push_back(readClip(clip, rig.parts.size()));
    return rig;
}

} // namespace

float RigData::Curve::valueAt(float time) const {
    // Finds the first key later than the time, so the division below is never by zero. Outside the
    // keys the nearest value holds; between (0, 1) and (0.5, 3), time 0.25 gives 1 + 2 * 0.25 /
    // 0.5 = 2.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * (time - last.time) / (next->time - last.time);
}

std::shared_ptr<const RigData> RigData::load(const std::string& file, const std::string& atlasFile) {
    static std::map<std::string, std::shared_ptr<const RigData>> loaded;
    if (const auto known = loaded.find(file); known != loaded.end()) return known->second;
    try {
        // The right side is evaluated first, so a read that throws leaves no null entry in the
        // map, and the next load tries the files again.
        return loaded[file] = std::make_shared<const RigData>(readRig(file, atlasFile));
    } catch (const std::exception& error) {
        reportMissing("animation", file + " (" + error.what() + ")");
        return std::make_shared<const RigData>(RigData{.file = file});
    }
}

const RigData::Clip* RigData::findClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

} // namespace engine
