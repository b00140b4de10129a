#pragma once

#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/ModalLayer.h"

namespace orvane {

// Counts down to an arena fight over the whole scene, which owns it, and then leaves. It cannot be skipped.
class LayerCountDown : public ModalLayer {
public:
    static LayerCountDown* create(std::function<void()> onEnd) { return make<LayerCountDown>(std::move(onEnd)); }
    explicit LayerCountDown(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {}
    bool init() override;
    void onEnter() override;

private:
    std::function<void()> onEnd_;
    Armature* numbers_ = nullptr;
};

} // namespace orvane
