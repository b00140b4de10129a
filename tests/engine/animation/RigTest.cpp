/*
 * Plays a small JSON rig through Skeleton, with its queue of entries, and Armature, with its play
 * modes, and checks poses, events and completions. staged() adds the figure to the scene and
 * passes one frame. After that time moves only through pass() and director.step(), so expected
 * positions and traces follow from the times in the clips.
 */
#include "engine/animation/Armature.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "tests/engine/Stage.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A 20 x 10 hand on an arm that stands at (100, 0). "swing" moves the arm 60 up in a second.
constexpr const char* kRig = R"({
    "height": 42, "regions": [[0, 0, 20, 10]],
    "parts": [{"name": "arm", "parent": -1, "region": -1, "rest": [100, 0, 2, 2, 0, 1]},
              {"name": "hand", "parent": 0, "region": 0, "anchor": [0.5, 0.5], "rest": [5, 0, 1, 1, 0, 1]}],
    "clips": [{"name": "swing", "duration": 1, "events": [{"time": 0.5, "name": "h"}],
               "curves": [{"part": 0, "channel": 1, "keys": [0, 0, 1, 60]}]},
              {"name": "idle", "duration": 1, "loop": true}]})";

class Rigs : public Stage {
protected:
    Rigs() { Files::writeAtomically(file, kRig); }

    template <class T>
    T* staged(T* rig) {
        scene->addChild(rig);
        pass();
        return rig;
    }
    Skeleton* skeleton() { return staged(make<Skeleton>(file, file)); }
    Armature* armature() { return staged(Armature::create(file)); }

    static Vec2 handOf(Rig* rig) { return rig->getBoneDisplay("hand")->getWorldBox().center(); }

    // Stays ahead of file, which is initialised from it.
    orvane::test::TempFolder folder;
    std::string file = folder.path("rig.json");
};

TEST_F(Rigs, PartsFollowTheirParentsAndHoldTheLastFrame) {
    Skeleton* figure = skeleton();
    EXPECT_EQ(figure->getDeclaredHeight(), 42);
    // The arm stands at 100 and scales by 2, so the hand's offset of 5 becomes 10 and its 20 x 10
    // region measures 40 x 20.
    EXPECT_THAT(handOf(figure), IsAt(110, 0));
    EXPECT_EQ(figure->getBoneDisplay("hand")->getContentSize(), Size(40, 20));
    EXPECT_EQ(figure->getBoneDisplay("foot"), nullptr);

    figure->setAnimation("swing", false).onComplete = note("done");
    pass(0.5f);
    EXPECT_THAT(handOf(figure), IsAt(110, 30));
    pass(2);
    EXPECT_THAT(handOf(figure), IsAt(110, 60));
    EXPECT_EQ(trace, "done");

    // Takes effect without a step: "idle" has no curves, so the arm is back in its rest pose at
    // once.
    figure->setAnimation("idle", true);
    EXPECT_THAT(handOf(figure), IsAt(110, 0));
}

TEST_F(Rigs, ALoopRepeatsItsEventsAndGivesWayToTheQueue) {
    Skeleton* figure = skeleton();
    TrackEntry& entry = figure->setAnimation("swing", true);
    entry.onEvent = [this](const std::string& name) { trace += name; };
    entry.onComplete = note(".");
    // Events fall at 0.5 and 1.5 seconds, ends of a round at 1 and 2.
    pass(2.2f);
    EXPECT_EQ(trace, "h.h.");

    // The queued clip waits for the round under way: event at 2.5, end at 3 without the loop's
    // ".", then "idle" runs its second and completes at 4.
    figure->addAnimation("idle", false).onComplete = note("!");
    pass(3);
    EXPECT_EQ(trace, "h.h.h.!");
}

TEST_F(Rigs, AnEntryReplacedByItsOwnListenerNeverCompletes) {
    Skeleton* figure = skeleton();
    TrackEntry& entry = figure->setAnimation("swing", false);
    entry.onComplete = note("old");
    entry.onEvent = [&](const std::string&) { figure->setAnimation("idle", false).onComplete = note("new"); };
    // A single step passes both the event at 0.5 and the end at 1. The listener replaces the entry
    // at the event, so the old completion must not follow.
    director.step(5);
    pass(1.1f);
    EXPECT_EQ(trace, "new");
}

TEST_F(Rigs, AnArmatureCompletesOnlyWhatDoesNotLoop) {
    Armature* effect = armature();
    effect->setCompleteListener(note("."));
    effect->setFrameEventListener([this](const std::string& name) { trace += name; });
    effect->removeOnComplete();
    // Clip 1 is "idle", which loops by its own data, so two seconds of it add nothing to the
    // trace.
    effect->playWithIndex(1);
    pass(2);
    effect->play("swing", Armature::Loop);
    pass(2);
    EXPECT_EQ(trace, "hh");

    // Once overrules the clip's own loop flag. The completion then also takes the figure out of
    // the scene, as removeOnComplete() asked.
    effect->play("idle", Armature::Once);
    pass(2);
    EXPECT_EQ(trace, "hh.");
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(Rigs, WhatIsMissingOrDamagedIsReportedAndHoldsNobodyUp) {
    Files::writeAtomically(file, R"({"clips": [{"name": "swing", "duration": 1, "curves": [{"part": 7}]}]})");
    Armature* effect = armature();
    effect->setCompleteListener(note("done"));
    effect->play("swing");
    // The clip claims a whole second, yet one frame must do: code that waits for the end of a
    // damaged rig is not kept waiting.
    pass();
    EXPECT_EQ(trace, "done");
    EXPECT_THAT(takeMissingReports(), testing::SizeIs(2));
}

} // namespace
} // namespace engine
