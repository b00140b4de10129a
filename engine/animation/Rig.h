#pragma once

#include "engine/animation/RigData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>

namespace engine {

// One playing of a clip. Its listeners may do anything, such as play another clip or remove the rig.
struct TrackEntry {
    const RigData::Clip* clip = nullptr;
    bool loop = false;
    // At the end of the clip, and of every round of a loop; never once another entry has replaced this one.
    std::function<void()> onComplete;
    std::function<void(const std::string& name)> onEvent;
};

// The runtime behind armatures and skeletons: a node without size that draws the parts of a rig round its position.
// It shows the rest pose until a clip plays, and holds a clip's last frame. Parts are not nodes, and they are posed
// only when somebody looks, so a rig that is not drawn costs one addition per frame.
class Rig : public Node {
public:
    // What plays or has played last; empty before the first clip.
    std::string_view getClipName() const;
    bool isPlaying() const { return current_ && !finished_; }
    // An unseen node laid over the named part as it stands now; null when there is no such part.
    Node* getBoneDisplay(std::string_view name);

    void onEnter() override;
    void update(float seconds) override;

protected:
    explicit Rig(std::shared_ptr<const RigData> data);

    const RigData& data() const { return *data_; }
    // A clip that the file lacks is reported and stands for an empty one, so that whoever waits for its end goes on.
    const RigData::Clip& clipNamed(std::string_view name) const;
    TrackEntry& start(const RigData::Clip& clip, bool loop);
    TrackEntry& enqueue(const RigData::Clip& clip, bool loop);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct PosedPart {
        RigData::Pose channels;
        Affine transform; // to the rig's space
        float opacity;
    };

    void begin(std::shared_ptr<TrackEntry> entry);
    void fireDueEvents(const std::shared_ptr<TrackEntry>& entry);
    void finishRound(const std::shared_ptr<TrackEntry>& entry);
    void pose();

    std::shared_ptr<const RigData> data_;
    RefPtr<Texture> sheet_;
    std::shared_ptr<TrackEntry> current_;
    std::vector<std::shared_ptr<TrackEntry>> queue_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    bool finished_ = false;
    std::vector<PosedPart> posed_;
    Node* boneDisplay_ = nullptr;
};

} // namespace engine
