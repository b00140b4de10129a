/*
 * Runs actions on nodes over simulated time and checks where the nodes end up and which callbacks
 * ran. An action does nothing when it is started and waits for pass() to step the director. A test
 * therefore queues actions, lets time pass and then reads the node, or the trace in which note()
 * leaves its marks.
 */
#include "engine/scene/Actions.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

class Actions : public Stage {
protected:
    RefPtr<Node> node = addNode();
};

TEST_F(Actions, EndExactlyOnTheirTargetsUnderEveryEasing) {
    for (int curve = 0; curve <= static_cast<int>(Ease::BackInOut); ++curve) {
        Node* target = addNode();
        target->setRotation(350);
        target->runAction(act::ease(static_cast<Ease>(curve),
                                    act::spawn(act::moveTo(1, {90, -30}), act::scaleTo(1, 2), act::fadeOut(1),
                                               act::rotateTo(1, 10), act::tintTo(1, {1, 2, 3}))));
        pass(1);
        SCOPED_TRACE(curve);
        EXPECT_THAT(target->getPosition(), IsAt(90, -30));
        EXPECT_EQ(target->getScale(), 2);
        EXPECT_EQ(target->getOpacity(), 0);
        // The turn from 350 to 10 takes the short way, 20 degrees onwards, and the result is not
        // wrapped to 10.
        EXPECT_EQ(target->getRotation(), 370);
        EXPECT_EQ(target->getColor(), Color(1, 2, 3));
        EXPECT_EQ(target->getNumberOfRunningActions(), 0);
    }
}

TEST_F(Actions, EasingsBendTheWay) {
    EXPECT_FLOAT_EQ(applyEase(Ease::QuartIn, 0.5f), 0.0625f);
    EXPECT_FLOAT_EQ(applyEase(Ease::QuadOut, 0.5f), 0.75f);
    EXPECT_NEAR(applyEase(Ease::SineInOut, 0.25f), 0.1464f, 1e-3f);
    node->runAction(act::ease(Ease::BackOut, act::scaleTo(1, 2)));
    pass(0.6f);
    // BackOut shoots past its target before it settles, so the scale is above 2 on the way.
    EXPECT_GT(node->getScale(), 2);
}

TEST_F(Actions, ConcurrentMovesAddUp) {
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::bezierTo(1, {0, 80}, {0, 80}, {50, 0}));
    pass(0.5f);
    // The curve alone moves y. Halfway each control point weighs 3/8, so y = 2 * 0.375 * 80 = 60.
    EXPECT_NEAR(node->getPositionY(), 60, 0.01f);
    pass(0.5f);
    EXPECT_NEAR(node->getPositionX(), 150, 2);
}

TEST_F(Actions, InstantOnesWaitForTheNextStepAndFinishAfterARemoval) {
    node->runAction(act::sequence(act::call(note("a")), act::removeSelf(), act::call(note("b")), act::delay(0.1f),
                                  act::call(note("late"))));
    EXPECT_EQ(trace, "");
    EXPECT_NE(node->getParent(), nullptr);
    node.reset();
    pass(1);
    // The callback behind the removal still runs in the same step, while the one behind the delay
    // is lost with the node.
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(Actions, StartOnEntryAndRunOnHiddenNodes) {
    const RefPtr<Node> outsider = Node::create();
    outsider->setVisible(false);
    outsider->runAction(act::moveBy(1, {60, 0}));
    pass(1);
    scene->addChild(outsider);
    pass(0.5f);
    // The second spent outside the scene does not count, so only half of the 60 is covered.
    EXPECT_THAT(outsider->getPosition(), IsAt(30, 0));
}

TEST_F(Actions, RepeatsKeepTimeUntilStoppedByTag) {
    constexpr int kTag = 7;
    node->runAction(act::forever(act::sequence(act::delay(0.11f), act::call(note(".")))), kTag);
    node->runAction(act::sequence(act::repeat(act::moveBy(0.25f, {1, 0}), 3), act::hide()));
    pass(11.05f);
    node->stopActionByTag(kTag);
    pass(1);
    // 11.05 / 0.11 gives 100 full rounds. If each round started on a frame instead of at the exact
    // end of the last, 0.11 would stretch to 7 frames and leave only 94.
    EXPECT_EQ(trace.size(), 100);
    EXPECT_THAT(node->getPosition(), IsAt(3, 0));
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, ACallbackMayStopAllAndStartAnew) {
    node->runAction(act::call([&] {
        node->stopAllActions();
        for (int i = 0; i < 50; ++i)
            node->runAction(act::call(note(".")));
    }));
    node->runAction(act::call(note("stopped")));
    pass();
    // Stopping all also drops the action queued behind this one, and the fifty new ones wait for
    // the next step.
    EXPECT_EQ(trace, "");
    pass();
    EXPECT_EQ(trace.size(), 50);
}

} // namespace
} // namespace engine
