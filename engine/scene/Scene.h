#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The root of all that is on screen. Owned by the director while it runs.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }

    // Called every frame after the actions and timers; a scene with a physics world steps it here.
    virtual void stepPhysics(float /*seconds*/) {}
};

} // namespace engine
