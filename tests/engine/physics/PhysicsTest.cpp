/*
 * Moves boxes about a walled room frame by frame and checks bounces, separation and contact
 * callbacks. A body hangs on an owner node, and it is the owner that moves. listen() installs a
 * begin callback whose answer decides whether two boxes collide, and adds ")" to the trace when a
 * contact ends.
 */
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsScene.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

constexpr Size kRoom{600, 400};

// A walled room that stands away from the world's origin.
class Physics : public Stage {
protected:
    Physics() {
        scene = PhysicsScene::create();
        director.replaceScene(scene);
        room = addNode();
        room->setPosition(50, 700);
        room->addChild(PhysicsBody::createEdgeBox(kRoom));
        pass();
    }

    // The box is 80 wide and high, and hangs below its owner.
    PhysicsBody* addBox(Vec2 position, Vec2 velocity) {
        PhysicsBody* body = PhysicsBody::createBox({80, 80}, {0, -40});
        body->setVelocity(velocity);
        Node* owner = addNode(room);
        owner->setPosition(position);
        owner->addChild(body);
        return body;
    }

    void listen(ContactListener::Begin begin) {
        room->addChild(ContactListener::create(std::move(begin), [this](const PhysicsContact&) { trace += ")"; }));
    }

    Node* room = nullptr;
};

TEST_F(Physics, ABoxBouncesOffTheWallsAtFullSpeedAndUnheard) {
    // Refuses all contacts, yet the box still bounces: walls do not ask the listener.
    listen([](const PhysicsContact&) { return false; });
    // The box reaches 80 below its owner, so from 110 it has 30 to fall at 20 a second. It is at
    // 90 after one second, hits the floor at 1.5 and is rising at 2.
    PhysicsBody* box = addBox({300, 110}, {10, -20});
    pass(1);
    EXPECT_THAT(box->getOwner()->getPosition(), IsAt(310, 90));
    pass(1);
    EXPECT_THAT(box->getVelocity(), IsAt(10, 20));
    EXPECT_EQ(trace, "");
}

TEST_F(Physics, BoxesBornInAHeapOnTheWallEndUpApartAndInside) {
    std::vector<Node*> owners;
    for (int i = 0; i < 6; ++i)
        owners.push_back(addBox({10 + i, 100 + i}, {-70, 20 * i - 50})->getOwner());
    pass(3);
    for (Node* owner : owners) {
        // A box takes 40 on either side and 80 below, so owners belong within x 40 to 560 and y 80
        // to 400; the rectangle allows 3 more all round.
        EXPECT_TRUE(Rect(37, 77, kRoom.width - 74, kRoom.height - 74).contains(owner->getPosition()));
        for (Node* other : owners)
            EXPECT_TRUE(other == owner || other->getPosition().distance(owner->getPosition()) > 75);
    }
}

TEST_F(Physics, AListenerDecidesWhetherBoxesCollide) {
    bool solid = false;
    listen([&](const PhysicsContact&) {
        trace += "(";
        return solid;
    });
    PhysicsBody* left = addBox({200, 200}, {100, 0});
    addBox({400, 200}, {-100, 0});
    // The edges start 120 apart and close at 200 a second, so the boxes overlap from 0.6 to 1.4
    // seconds and part again.
    pass(2);
    EXPECT_THAT(left->getVelocity(), IsAt(100, 0));

    solid = true;
    pass(5.2f); // to the far walls, and back until they meet
    // Both turn at the walls after 1.6 seconds and meet at about 3.8, near x 340 and 260. The
    // collision sends the left box right again; had they passed through, it would be moving left.
    EXPECT_THAT(left->getVelocity(), IsAt(100, 0));
    EXPECT_GT(left->getOwner()->getPositionX(), 300);
    EXPECT_EQ(trace, "()()");
}

TEST_F(Physics, ABoxMayLeaveInsideItsOwnContact) {
    listen([](const PhysicsContact& contact) {
        contact.first->getOwner()->removeFromParent();
        return true;
    });
    addBox({200, 200}, {100, 0});
    addBox({230, 200}, {-100, 0});
    const int before = room->getChildrenCount();
    pass(1);
    EXPECT_EQ(room->getChildrenCount(), before - 1);
    // A contact cut short by removal is not reported as ended.
    EXPECT_EQ(trace, "");
}

} // namespace
} // namespace engine
