#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class PhysicsBody;
class PhysicsWorld;

// Two boxes that touch.
struct PhysicsContact {
    PhysicsBody* first;
    PhysicsBody* second;
};

// Hears the contacts of the scene's physics world while it is a child of a running node.
class ContactListener : public Node {
public:
    // False lets the two pass through each other until they part.
    using Begin = std::function<bool(const PhysicsContact&)>;
    // Not called for a body that leaves the world while touching.
    using Separate = std::function<void(const PhysicsContact&)>;

    static ContactListener* create(Begin begin, Separate separate) {
        return make<ContactListener>(std::move(begin), std::move(separate));
    }
    ContactListener(Begin begin, Separate separate) : begin_(std::move(begin)), separate_(std::move(separate)) {}

    void onEnter() override;
    void onExit() override;

private:
    friend class PhysicsWorld;

    Begin begin_;
    Separate separate_;
    PhysicsWorld* world_ = nullptr;
};

} // namespace engine
