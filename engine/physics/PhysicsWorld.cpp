/*
 * Runs a Box2D world, which counts in metres, for nodes placed in points. A step first destroys
 * abandoned bodies and builds new ones, then advances the simulation in equal slices, during which
 * contacts go to the listeners, and last copies the positions of the boxes to their owners. Box2D
 * bodies refer back to their nodes through user data, which is zero for walls and for boxes that
 * have left.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsScene.h"

#include <box2d/box2d.h>

#include <optional>

namespace engine {
namespace {

constexpr float kPointsPerMetre = 50;
// Thick enough that whatever starts inside a wall leaves it on the inner side.
constexpr float kWallThickness = 1000;
constexpr float kLongestStep = 1.f / 30;
constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;

b2Vec2 toMetres(Vec2 points) {
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}

Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * kPointsPerMetre;
}

// SetAsBox() takes half extents, so 100 by 50 points become 1 by 0.5 metres.
void addBox(b2Body& body, Size size, Vec2 centre) {
    const b2Vec2 half = toMetres(size.center());
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, toMetres(centre), 0);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = 0;
    fixture.restitution = 1;
    // Box2D otherwise lets slow impacts end without a bounce.
    fixture.restitutionThreshold = 0;
    body.CreateFixture(&fixture);
}

void addWalls(b2Body& body, Size room) {
    // From the middle of the room to the middle of a wall. In a room 800 wide that is 400 + 500 =
    // 900, so the right wall is centred at 1300 and spans 800 to 1800, its inner face on the
    // room's edge. The walls overrun the room at both ends, which closes the corners.
    const Vec2 reach = room.center() + Vec2{kWallThickness, kWallThickness} / 2;
    for (const float side : {-1.f, 1.f}) {
        addBox(body, {kWallThickness, room.height + 2 * kWallThickness}, room.center() + Vec2{side * reach.x, 0});
        addBox(body, {room.width + 2 * kWallThickness, kWallThickness}, room.center() + Vec2{0, side * reach.y});
    }
}

// Null for walls, and for a box whose node has left.
PhysicsBody* boxOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

std::optional<PhysicsContact> boxesOf(b2Contact* contact) {
    const PhysicsContact boxes{boxOf(contact->GetFixtureA()), boxOf(contact->GetFixtureB())};
    return boxes.first && boxes.second ? std::optional(boxes) : std::nullopt;
}

} // namespace

class PhysicsWorld::Simulation : public b2ContactListener {
public:
    explicit Simulation(PhysicsWorld& owner) : owner_(owner) {
        world.SetContactListener(this);
        world.SetAllowSleeping(false);
        // A fast box may therefore end a slice inside a wall; the solver then pushes it out again.
        world.SetContinuousPhysics(false);
    }

    void BeginContact(b2Contact* contact) override {
        if (const auto boxes = boxesOf(contact); boxes && !owner_.reportBegin(*boxes)) vetoed_.push_back(contact);
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        // Box2D enables a contact anew at each update, so a veto has to be repeated before every
        // solve until the two part.
        contact->SetEnabled(std::ranges::find(vetoed_, contact) == vetoed_.end());
    }

    void EndContact(b2Contact* contact) override {
        // Done even when a box has left, because Box2D may reuse the address for a new contact,
        // which would inherit the veto.
        std::erase(vetoed_, contact);
        if (const auto boxes = boxesOf(contact)) owner_.reportSeparation(*boxes);
    }

    b2World world{b2Vec2_zero};

private:
    PhysicsWorld& owner_;
    std::vector<b2Contact*> vetoed_;
};

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<Simulation>(*this)) {}

// Defined here, where Simulation is complete, as unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// Climbs to the root of the tree; only a PhysicsScene there has a world to offer.
PhysicsWorld* PhysicsWorld::around(Node* node) {
    while (node->getParent())
        node = node->getParent();
    auto* scene = dynamic_cast<PhysicsScene*>(node);
    return scene ? scene->getPhysicsWorld() : nullptr;
}

void PhysicsWorld::step(float seconds) {
    catchUpWithChanges();
    // A frame of 0.05 seconds runs as two slices of 0.025; zero seconds run none.
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    for (int i = 0; i < steps; ++i)
        simulation_->world.Step(seconds / static_cast<float>(steps), kVelocityIterations, kPositionIterations);
    for (PhysicsBody* body : bodies_) {
        // A body that a listener added during this step is not built yet and is passed over.
        if (body->body_ && body->shape_ == PhysicsBody::Shape::Box)
            body->getOwner()->setPosition(toPoints(body->body_->GetPosition()) - body->parentOrigin_);
    }
}

Vec2 PhysicsWorld::velocityOf(const b2Body& body) {
    return toPoints(body.GetLinearVelocity());
}

void PhysicsWorld::setVelocityOf(b2Body& body, Vec2 velocity) {
    body.SetLinearVelocity(toMetres(velocity));
}

// Box2D's world may not change during a step, so arrivals and departures are only noted until the next one.
void PhysicsWorld::add(PhysicsBody* body) {
    bodies_.push_back(body);
}

void PhysicsWorld::remove(PhysicsBody* body) {
    std::erase(bodies_, body);
    if (b2Body* simulated = std::exchange(body->body_, nullptr)) {
        // Contacts that end later, including those ended by DestroyBody(), then find no box and
        // never touch the node, which may be gone.
        simulated->GetUserData().pointer = 0;
        abandoned_.push_back(simulated);
    }
}

void PhysicsWorld::catchUpWithChanges() {
    for (b2Body* body : abandoned_)
        simulation_->world.DestroyBody(body);
    abandoned_.clear();
    for (PhysicsBody* body : bodies_) {
        if (!body->body_) build(*body);
    }
}

void PhysicsWorld::build(PhysicsBody& body) {
    const Node* owner = body.getOwner();
    b2BodyDef definition;
    if (body.shape_ == PhysicsBody::Shape::Walls) {
        // Walls keep the default static type and zero user data, which is why their contacts are
        // not reported.
        definition.position = toMetres(owner->convertToWorldSpace({}));
        body.body_ = simulation_->world.CreateBody(&definition);
        addWalls(*body.body_, body.extent_);
        return;
    }
    body.parentOrigin_ = owner->getParent() ? owner->getParent()->convertToWorldSpace({}) : Vec2{};
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    // With the parent's origin at (100, 0) and the owner at (50, 20) the body starts at (150, 20)
    // points, or (3, 0.4) metres. step() subtracts the same origin on the way back.
    definition.position = toMetres(body.parentOrigin_ + owner->getPosition());
    definition.linearVelocity = toMetres(body.velocity_);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.body_ = simulation_->world.CreateBody(&definition);
    addBox(*body.body_, body.extent_, body.offset_);
}

// By index, because a listener may leave the list during its call.
bool PhysicsWorld::reportBegin(const PhysicsContact& contact) {
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        // The first refusal settles it, and the listeners behind do not hear of this beginning. A
        // missing callback counts as consent.
        if (listeners_[i]->begin_ && !listeners_[i]->begin_(contact)) return false;
    }
    return true;
}

void PhysicsWorld::reportSeparation(const PhysicsContact& contact) {
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i]->separate_) listeners_[i]->separate_(contact);
    }
}

} // namespace engine
