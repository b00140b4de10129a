/*
 * Checks the life of nodes and scenes: references, entering and leaving, draw order, lookup by
 * name, coordinates and scene changes. The order checks work through Traced, which writes a mark
 * into the fixture's trace at each step of an object's life. A test acts on the tree, lets frames
 * pass and compares the whole string, so a missing, doubled or misplaced step shows. Frames matter
 * because an object that nobody holds is freed at the end of the frame.
 */
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Stage.h"

#include <climits>

namespace engine {
namespace {

using Nodes = Stage;
using testing::ElementsAre;

// Writes its life into a trace: + enter, ! transition finished, - exit, ~ destroyed.
template <class Base>
class Traced : public Base {
public:
    // The trace is kept by reference and the destructor still writes to it, so it must outlive the
    // node.
    Traced(std::string& trace, std::string mark) : trace_(trace), mark_(std::move(mark)) {}
    ~Traced() override { trace_ += "~" + mark_; }

    void onEnter() override {
        trace_ += "+" + mark_;
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        trace_ += "!" + mark_;
        Base::onEnterTransitionDidFinish();
    }
    void onExit() override {
        trace_ += "-" + mark_;
        Base::onExit();
        // Runs once the base has done its exit, which lets a test change the tree in the middle of
        // a removal.
        if (whileExiting) whileExiting();
    }

    std::function<void()> whileExiting;

private:
    std::string& trace_;
    std::string mark_;
};

TEST_F(Nodes, LiveToTheEndOfTheFrameUnlessHeld) {
    make<Traced<Node>>(trace, "loose");
    RefPtr<Node> held = make<Traced<Node>>(trace, "held");
    pass();
    EXPECT_EQ(trace, "~loose");
    EXPECT_EQ(held->getReferenceCount(), 1);
    held.reset();
    EXPECT_EQ(trace, "~loose~held");
}

TEST_F(Nodes, FailedInitGivesNull) {
    struct Picky : Node {
        bool init(int level) { return level > 0; }
    };
    EXPECT_EQ(make<Picky>(0), nullptr);
    EXPECT_NE(make<Picky>(1), nullptr);
}

TEST_F(Nodes, OutliveRemovingThemselvesAndTakeTheirTimersAndActionsAlong) {
    Node* node = make<Traced<Node>>(trace, "n");
    scene->addChild(node);
    node->runAction(act::sequence(act::delay(1), act::call(note("action"))));
    node->schedule("late", note("timer"), 1);
    node->scheduleOnce(
        "go",
        [&] {
            node->removeFromParent();
            // The callback goes on using the node after its removal, so the node must live at
            // least until the callback returns.
            trace += node->getParent() ? "?" : ".";
        },
        0.5f);
    pass(2);
    // Removed at 0.5, the node takes along its timer and its action, which were both due at 1.
    EXPECT_EQ(trace, "+n!n-n.~n");
}

TEST_F(Nodes, ChildrenMayBeAddedAndRemovedDuringAnExit) {
    auto* leaving = make<Traced<Node>>(trace, "a");
    scene->addChild(leaving);
    leaving->whileExiting = [&] {
        leaving->removeFromParent();
        scene->addChild(make<Traced<Node>>(trace, "b"));
    };
    scene->removeAllChildren();
    pass();
    // a exits once although it is removed twice, and b, added during the removal, stays.
    EXPECT_EQ(trace, "+a!a-a+b!b~a");
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(Nodes, AreDrawnByZThenArrivalWithProtectedPartsNextToTheParent) {
    Node* top = addNode(scene, INT_MAX);
    Node* first = addNode();
    Node* second = addNode();
    Node* behind = addNode(scene, -1);
    Node* part = Node::create();
    scene->addProtectedChild(part, 5);
    // The part's z of 5 does not lift it over the ordinary children at 0, and the child at -1
    // still lies behind it.
    EXPECT_THAT(std::vector(scene->getDrawOrder().begin(), scene->getDrawOrder().end()),
                ElementsAre(behind, part, first, second, top));
    EXPECT_THAT(scene->getChildren(), ElementsAre(top, first, second, behind));
}

TEST_F(Nodes, AreFoundDepthFirstAndAMissIsReportedOnce) {
    Node* deep = addNode(addNode());
    deep->setName("On/Off");
    Sprite* direct = Sprite::create();
    scene->addChild(direct, 0, "On/Off");
    // deep sits below the first child, so a depth-first search meets it before the direct child
    // that came later.
    EXPECT_EQ(scene->find("On/Off"), deep);
    EXPECT_EQ(scene->find<Sprite>("On/Off"), direct);
    EXPECT_EQ(scene->getChildByName("On/Off"), direct);

    takeMissingReports();
    scene->setName("Hall");
    EXPECT_EQ(scene->tryFind("Optional"), nullptr);
    EXPECT_EQ(scene->find("Needed"), nullptr);
    scene->find("Needed");
    EXPECT_THAT(takeMissingReports(), ElementsAre("widget Needed in Hall"));
}

TEST_F(Nodes, ConvertBetweenSpaces) {
    Node* node = addNode();
    node->setContentSize({100, 40});
    node->setAnchorPoint(anchor::kCenter);
    node->setPosition(300, 500);
    node->setScale(2, -1);
    // The corner is (50, 20) from the anchor. Scaled by (2, -1) that is (100, -20), which is added
    // to (300, 500).
    EXPECT_THAT(node->convertToWorldSpace({100, 40}), IsAt(400, 480));
    node->setScale(1);
    node->setRotation(90);
    // A positive angle turns clockwise, so the offset (50, 0) becomes (0, -50).
    EXPECT_THAT(node->convertToWorldSpace({100, 20}), IsAt(300, 450));
    EXPECT_THAT(node->convertToNodeSpace({300, 450}), IsAt(100, 20));
    node->setRotation(0);
    node->setRotationSkewY(180);
    // The Y skew turns only the x axis, so the offset (50, 20) becomes (-50, 20).
    EXPECT_THAT(node->convertToWorldSpace({100, 40}), IsAt(250, 520));
    node->setScale(0);
    // A scale of 0 cannot be inverted, so no point may count as inside.
    EXPECT_FALSE(node->containsWorldPoint({300, 500}));

    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    EXPECT_THAT(layer->convertToWorldSpace({}), IsAt(10, 20));
    layer->setScale(0.5f);
    EXPECT_THAT(layer->convertToWorldSpace({360, 640}), IsAt(370, 660));
}

TEST_F(Nodes, TheRootSceneWaitsUnderPushedOnesWithItsTimers) {
    Scene* root = make<Traced<Scene>>(trace, "a");
    root->scheduleOnce(
        "ring", [&] { trace += "ring"; }, 1);
    director.replaceScene(root);
    for (const char* name : {"b", "c"}) {
        pass();
        director.pushScene(make<Traced<Scene>>(trace, name));
    }
    pass(2);
    // ring is due after one second and two have passed, but a scene that lies under another gets
    // no time.
    EXPECT_EQ(std::exchange(trace, ""), "+a!a-a+b!b-b+c!c");
    director.popToRootScene();
    pass(2);
    director.popToRootScene();
    pass();
    // b exited when it was covered, so it is freed without a second exit. The second pop finds the
    // root on top and changes nothing.
    EXPECT_EQ(trace, "~b-c~c+a!aring");
}

TEST_F(Nodes, AFadeSwapsScenesHalfwayAndIgnoresTouches) {
    director.replaceScene(make<Traced<Scene>>(trace, "a"));
    pass();
    Scene* next = make<Traced<Scene>>(trace, "b");
    next->addTouchListener({.began = [&](const Touch&) { return trace += "touch", true; }});
    director.replaceScene(next, 1);
    pass(0.4f);
    EXPECT_EQ(std::exchange(trace, ""), "+a!a");
    pass(0.2f);
    tap({});
    // The swap falls between 0.4 and 0.6 of the fade. b finishes its transition, and hears
    // touches, only once the fade has ended.
    EXPECT_EQ(std::exchange(trace, ""), "-a~a+b");
    pass(0.5f);
    tap({});
    EXPECT_EQ(trace, "!btouch");
}

} // namespace
} // namespace engine
