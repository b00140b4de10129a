#pragma once

#include "engine/animation/Rig.h"

namespace engine {

// A screen's effect, read from one .ExportJson file. Its clips are called movements, and its listeners stay when
// another movement plays.
//
//     Armature* burst = Armature::create(file);
//     burst->play("Animation1", Armature::Once);
//     burst->removeOnComplete();
class Armature : public Rig {
public:
    enum Repeat { AsData, Once, Loop };

    static Armature* create(const std::string& file) { return make<Armature>(file); }
    explicit Armature(const std::string& file);

    void play(std::string_view movement, Repeat repeat = AsData);
    void playWithIndex(std::size_t index, Repeat repeat = AsData);

    // Runs when a movement that does not loop reaches its end.
    void setCompleteListener(std::function<void()> listener) { onComplete_ = std::move(listener); }
    void setFrameEventListener(std::function<void(const std::string& event)> listener);
    // Leaves the parent at the end of a movement, just before the complete listener runs.
    void removeOnComplete() { removesItself_ = true; }

private:
    void play(const RigData::Clip& clip, Repeat repeat);
    void complete();

    std::function<void()> onComplete_;
    std::function<void(const std::string&)> onFrameEvent_;
    bool removesItself_ = false;
};

} // namespace engine
