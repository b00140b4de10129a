#pragma once

#include "game/framework/Engine.h"

namespace orvane {

// A clear layer that, while visible, swallows every touch that no widget above it takes. The base of tooltips and
// small dialogs; owned by its parent.
class ModalLayer : public ColorLayer {
public:
    static ModalLayer* create() { return make<ModalLayer>(); }
    bool init() override;

    // When set, any tap that reaches the layer closes it.
    void setClickEmptyDispose(bool closesOnTap) { closesOnTap_ = closesOnTap; }
    void show(Node* parent, int z) { parent->addChild(this, z); }
    // Leaves the parent in the next frame.
    void dispose();

private:
    void callBackDispose();

    bool closesOnTap_ = false;
};

} // namespace orvane
