/*
 * Enters a listener into the list of the world around it and takes it out again when it leaves.
 */
#include "engine/physics/ContactListener.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void ContactListener::onEnter() {
    Node::onEnter();
    world_ = PhysicsWorld::around(this);
    if (world_) world_->listeners_.push_back(this);
}

void ContactListener::onExit() {
    if (world_) std::erase(std::exchange(world_, nullptr)->listeners_, this);
    Node::onExit();
}

} // namespace engine
