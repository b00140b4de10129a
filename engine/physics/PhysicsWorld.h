#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <vector>

class b2Body;

namespace engine {

class ContactListener;
class Node;
class PhysicsBody;
struct PhysicsContact;

// Moves the bodies of one scene and reports their contacts; the only place that knows Box2D. Owned by the scene.
// A contact listener may add and remove bodies.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // The world of the scene that the node is in; null when that scene has none.
    static PhysicsWorld* around(Node* node);

    void step(float seconds);

private:
    friend class ContactListener;
    friend class PhysicsBody;

    class Simulation;

    static Vec2 velocityOf(const b2Body& body);
    static void setVelocityOf(b2Body& body, Vec2 velocity);

    void add(PhysicsBody* body);
    void remove(PhysicsBody* body);
    void build(PhysicsBody& body);
    void catchUpWithChanges();
    bool reportBegin(const PhysicsContact& contact);
    void reportSeparation(const PhysicsContact& contact);

    std::unique_ptr<Simulation> simulation_;
    std::vector<PhysicsBody*> bodies_;
    std::vector<b2Body*> abandoned_;
    std::vector<ContactListener*> listeners_;
};

} // namespace engine
