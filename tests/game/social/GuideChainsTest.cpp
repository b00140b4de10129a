/*
 * Runs a four-step guide chain and checks when it starts, pauses and counts as finished. Triggers
 * name a stage and round, start() tries a screen, and next() stands for a tap. The fixture writes
 * the events into one log line, so their order is checked together with the step and talk shown.
 */
#include "game/social/guide/GuideCenter.h"
#include "tests/game/player/PlayerStage.h"

namespace orvane::test {
namespace {

using enum GuideScreen;

class GuideChains : public PlayerStage {
protected:
    // The last step leads back to the first.
    static constexpr const char* kSteps = "id,chainState,chainGro,leadGro,actCond,actTpy,rearId,lvlId,lvlRound,interId,"
                                          "backInter,chatGro\n"
                                          "1,1,1,1,3,2,2,10001,2,10001,-1,7|8\n"
                                          "2,0,1,1,6,1,3,-1,-1,10001,10002,9\n"
                                          "3,0,1,2,6,2,4,-1,-1,10002,-1,\n"
                                          "4,0,1,3,2,3,1,-1,-1,10003,-1,10\n";

    GuideChains() { DataManager::getInstance()->getDTGuide()->loadText(kSteps); }

    // Replaces the center held by the fixture, so a reference from an earlier call must not be
    // used afterwards.
    GuideCenter& freshCenter() {
        center_ = GuideCenter::create();
        center_->addObserver(this);
        return *center_;
    }
    void updateSelf(const ObserverEvent& event) override {
        // The event type is the index into these names, and an event without a step is logged by
        // name alone.
        constexpr const char* kFlags[] = {"show", "next", "end"};
        const GuideNode* step = event.dataAs<GuideNode>();
        log_ += kFlags[event.type] + (step ? StringFormat::format("(%d,%d) ", step->id, step->talkId()) : " ");
    }
    // Empties the log as it hands it over, so an expectation sees just the events since the last
    // call.
    std::string takeLog() { return std::exchange(log_, {}); }

private:
    RefPtr<GuideCenter> center_;
    std::string log_;
};

TEST_F(GuideChains, StepsFollowUntilOneNeedsAnotherScreen) {
    GuideCenter& center = freshCenter();
    // Step 1 waits for the beginning of round 2. Round 1 and the end of round 2 both fail to start
    // it, and a failed start still logs a show and an end without a step.
    center.setRoundBeforeStrigger(10001, 1);
    EXPECT_FALSE(center.start(Fight));
    center.setRoundEndStrigger(10001, 2);
    EXPECT_FALSE(center.start(Fight));
    EXPECT_EQ(takeLog(), "show end show end ");

    center.setRoundBeforeStrigger(10001, 2);
    center.start(Fight);
    // The taps lead through talks 7 and 8 of step 1, then step 2, then step 3, which has no talk
    // and gives -1. Step 4 needs another screen, so the fourth tap ends the run.
    for (int taps = 0; taps < 4; ++taps)
        center.next();
    EXPECT_EQ(takeLog(), "show(1,7) next(1,8) next(2,9) next(3,-1) end ");

    center.start(Gems);
    center.next();
    // The chain is over after step 4. This further tap logs nothing, although the last step points
    // back to the first.
    center.next();
    EXPECT_EQ(takeLog(), "show(4,10) end ");
}

TEST_F(GuideChains, StoredProgressSkipsWholeGroups) {
    struct Case {
        int chain;
        int group;
        int waitsAt; // 0: finished
    };
    // Finishing a group skips all its steps: after group 1, which holds steps 1 and 2, step 3 is
    // next. Group 9 lies past the last one and counts as finished, while the unknown chain 5
    // begins at step 1.
    for (const Case& c : {Case{1, 1, 3}, {1, 2, 4}, {1, 3, 0}, {1, 9, 0}, {5, 1, 1}}) {
        GuideCenter& center = freshCenter();
        center.initGuideChainProcess(c.chain, c.group);
        int waitsAt = 0;
        // The waiting step belongs to one of the screens, so all three are asked and 0 remains if
        // none has a step.
        for (const GuideScreen screen : {Fight, Heroes, Gems}) {
            center.setRoundBeforeStrigger(10001, 2);
            if (const GuideNode* step = center.isGuideExecutable(screen)) waitsAt = step->id;
        }
        EXPECT_EQ(waitsAt, c.waitsAt) << "after group " << c.group << " of chain " << c.chain;
    }
}

} // namespace
} // namespace orvane::test
