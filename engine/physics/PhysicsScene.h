#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene with a physics world, which the bodies and contact listeners in its tree join by themselves.
class PhysicsScene : public Scene {
public:
    static PhysicsScene* create() { return make<PhysicsScene>(); }

    PhysicsWorld* getPhysicsWorld() { return &world_; }
    void stepPhysics(float seconds) override { world_.step(seconds); }

private:
    PhysicsWorld world_;
};

} // namespace engine
