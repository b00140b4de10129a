/*
 * Plays one clip at a time and draws the parts of a rig as they stand at the current time. An
 * update moves the time, fires the events that are due and, at the clip's end, closes the round
 * and starts the next queued entry. Listeners run in the middle of this and may start another
 * entry, so the code compares the entry it holds with the current one before it goes on. The pose
 * is worked out afresh from rest values and curves when drawing or a bone lookup needs it.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Allows for the rounding in a sum of frame times.
constexpr float kTimeTolerance = 1e-4f;

Rect boxOf(const RigData::Part& part) {
    return {-part.region.size.at(part.anchor), part.region.size};
}

} // namespace

Rig::Rig(std::shared_ptr<const RigData> data) : data_(std::move(data)) {
    if (!data_->sheet.empty()) sheet_ = Director::getInstance()->getTextureCache().load(data_->sheet);
}

std::string_view Rig::getClipName() const {
    return current_ ? std::string_view(current_->clip->name) : std::string_view();
}

Node* Rig::getBoneDisplay(std::string_view name) {
    const auto part = std::ranges::find(data_->parts, name, &RigData::Part::name);
    if (part == data_->parts.end()) return nullptr;
    if (!boneDisplay_) {
        boneDisplay_ = Node::create();
        addProtectedChild(boneDisplay_);
    }
    // The last pose may be from an earlier frame, or there may be none yet and posed_ would be
    // empty.
    pose();
    const Rect box = posed_[part - data_->parts.begin()].transform.apply(boxOf(*part));
    boneDisplay_->setPosition(box.origin);
    boneDisplay_->setContentSize(box.size);
    return boneDisplay_;
}

void Rig::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

const RigData::Clip& Rig::clipNamed(std::string_view name) const {
    // Static because track entries keep a pointer to it, and longer than zero because a loop takes
    // the remainder by the duration.
    static const RigData::Clip kEmpty{.duration = kTimeTolerance};
    if (const RigData::Clip* clip = data_->findClip(name)) return *clip;
    reportMissing("clip", data_->file + ":" + std::string(name));
    return kEmpty;
}

TrackEntry& Rig::start(const RigData::Clip& clip, bool loop) {
    queue_.clear();
    begin(std::make_shared<TrackEntry>(TrackEntry{&clip, loop}));
    return *current_;
}

TrackEntry& Rig::enqueue(const RigData::Clip& clip, bool loop) {
    // With nothing playing, no end of a clip would come to take the entry from the queue, so it
    // starts at once.
    if (!isPlaying() && queue_.empty()) return start(clip, loop);
    return *queue_.emplace_back(std::make_shared<TrackEntry>(TrackEntry{&clip, loop}));
}

void Rig::begin(std::shared_ptr<TrackEntry> entry) {
    current_ = std::move(entry);
    time_ = 0;
    nextEvent_ = 0;
    finished_ = false;
}

void Rig::update(float seconds) {
    if (!isPlaying()) return;
    // Held here because a listener may replace the entry that it belongs to.
    const std::shared_ptr<TrackEntry> entry = current_;
    time_ += seconds;
    fireDueEvents(entry);
    if (entry == current_ && time_ + kTimeTolerance >= entry->clip->duration) finishRound(entry);
}

void Rig::fireDueEvents(const std::shared_ptr<TrackEntry>& entry) {
    const auto& events = entry->clip->events;
    while (entry == current_ && nextEvent_ < events.size() && events[nextEvent_].time <= time_ + kTimeTolerance) {
        const std::string& name = events[nextEvent_++].name;
        if (const auto listener = entry->onEvent) listener(name);
    }
}

void Rig::finishRound(const std::shared_ptr<TrackEntry>& entry) {
    const float duration = entry->clip->duration;
    // Set before the listener runs, so that an entry it enqueues starts at once if the queue is
    // empty.
    finished_ = !entry->loop;
    // A loop keeps what it overshot: 1.25 s in a clip of 1 s goes on at 0.25 s. The max is for an
    // end reached early through the tolerance: 0.99995 s counts as 1 and gives 0, where it would
    // otherwise stay and end the round again in the next frame.
    time_ = finished_ ? duration : std::fmod(std::max(time_, duration), duration);
    nextEvent_ = 0;
    if (const auto listener = entry->onComplete) listener();
    if (entry == current_ && !queue_.empty()) {
        begin(queue_.front());
        queue_.erase(queue_.begin());
    }
}

void Rig::pose() {
    const auto& parts = data_->parts;
    posed_.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        posed_[i].channels = parts[i].rest;
    if (current_) {
        for (const RigData::Curve& curve : current_->clip->curves)
            posed_[curve.part].channels[curve.channel] = curve.valueAt(time_);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto& [channels, transform, opacity] = posed_[i];
        transform = Affine::from({channels[RigData::X], channels[RigData::Y]}, channels[RigData::Rotation],
                                 {channels[RigData::ScaleX], channels[RigData::ScaleY]});
        opacity = std::clamp(channels[RigData::Opacity], 0.f, 1.f);
        // Parents come before their children, so one pass is enough and the parent's transform is
        // already in the rig's space. Opacities multiply: 0.5 under a parent at 0.5 gives 0.25.
        if (const int parent = parts[i].parent; parent >= 0) {
            transform = posed_[parent].transform * transform;
            opacity *= posed_[parent].opacity;
        }
    }
}

void Rig::draw(Renderer& renderer, const DrawState& state) {
    if (!sheet_) return;
    pose();
    for (std::size_t i = 0; i < posed_.size(); ++i) {
        const RigData::Part& part = data_->parts[i];
        const Tint tint{state.tint.color, static_cast<std::uint8_t>(state.tint.opacity * posed_[i].opacity)};
        if (tint.opacity == 0 || part.region.size.isEmpty()) continue;
        renderer.drawImage(*sheet_, part.region, boxOf(part), state.transform * posed_[i].transform, tint,
                           part.additive ? Blend::Additive : Blend::Normal);
    }
}

} // namespace engine
