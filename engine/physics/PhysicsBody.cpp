/*
 * Ties a node to its simulated body; the velocity lives in Box2D while that body exists, otherwise
 * in velocity_.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec2 PhysicsBody::getVelocity() const {
    return body_ ? PhysicsWorld::velocityOf(*body_) : velocity_;
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) PhysicsWorld::setVelocityOf(*body_, velocity);
}

void PhysicsBody::onEnter() {
    Node::onEnter();
    world_ = PhysicsWorld::around(this);
    if (world_) world_->add(this);
}

void PhysicsBody::onExit() {
    // Read before remove() clears body_, so a body that enters again keeps its speed.
    velocity_ = getVelocity();
    if (world_) std::exchange(world_, nullptr)->remove(this);
    Node::onExit();
}

} // namespace engine
