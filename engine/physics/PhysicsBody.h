#pragma once

#include "engine/scene/Node.h"

class b2Body;

namespace engine {

class PhysicsWorld;

// Makes its parent, the owner, a solid of the scene's physics world for as long as both are in a running PhysicsScene.
// Every body is perfectly elastic and knows no friction, gravity or rotation. The world moves the owner of a box;
// the owner's ancestors may be offset but must stand still.
class PhysicsBody : public Node {
public:
    enum class Shape { Box, Walls };

    // A moving box, centred `offset` away from the owner's position.
    static PhysicsBody* createBox(Size size, Vec2 offset = {}) { return make<PhysicsBody>(Shape::Box, size, offset); }
    // Fixed walls round that much of the owner's own space. They report no contacts, and push in what overlaps them.
    static PhysicsBody* createEdgeBox(Size size) { return make<PhysicsBody>(Shape::Walls, size, Vec2{}); }
    PhysicsBody(Shape shape, Size size, Vec2 offset) : shape_(shape), extent_(size), offset_(offset) {}

    Node* getOwner() const { return getParent(); }
    // Points per second.
    Vec2 getVelocity() const;
    void setVelocity(Vec2 velocity);

    void onEnter() override;
    void onExit() override;

private:
    friend class PhysicsWorld;

    Shape shape_;
    Size extent_;
    Vec2 offset_;
    Vec2 velocity_; // while not simulated
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 parentOrigin_; // where the space that the owner stands in begins, in the world
};

} // namespace engine
