#pragma once

#include "game/framework/utils/Observable.h"
#include "game/social/guide/GuideChain.h"

#include <map>

namespace orvane {

// Each comes with a GuideNode, or with none.
enum class GUIDE_NOTIFY_FLAG {
    Show, // a screen reported itself: the step that is due, if any
    Next, // the following step, or the same one for its next line
    End,  // nothing more for now
};

// Keeps every tutorial chain, decides which step is due when a screen reports itself, and moves from step to step.
// GuideManager owns and observes it.
class GuideCenter : public engine::Ref, public Observable {
public:
    static GuideCenter* create() { return engine::make<GuideCenter>(); }
    bool init();

    // Moves a chain behind the last group that the player completed.
    void initGuideChainProcess(int chainId, int groupId);

    // What has just happened; the next start() goes by it.
    void setCrystalStrigger(int level) { setTrigger(GuideTrigger::CrystalLevel, level); }
    void setStarStrigger(int star) { setTrigger(GuideTrigger::Star, star); }
    void setRoundBeforeStrigger(int stageId, int wave) { setTrigger(GuideTrigger::BeforeRound, stageId, wave); }
    void setRoundEndStrigger(int stageId, int wave) { setTrigger(GuideTrigger::RoundEnd, stageId, wave); }
    void setBossEndStrigger(int stageId, int wave) { setTrigger(GuideTrigger::BossEnd, stageId, wave); }
    void setAtOnceStrigger(int param) { setTrigger(GuideTrigger::AtOnce, param); }

    // Shows the first step that is due on the screen; false when none is.
    bool start(GuideScreen screen);
    // Leaves the shown step, or its shown line.
    void next();
    // A step that start() could show, without showing it.
    GuideNode* isGuideExecutable(GuideScreen screen);
    bool isGuideNodeCanTrigger(const GuideNode* step) const;

    void notify(GUIDE_NOTIFY_FLAG flag, GuideNode* step);

private:
    void setTrigger(GuideTrigger type, int param1, int param2 = -1);
    void clearTrigger();

    std::map<int, engine::RefPtr<GuideChain>> chainMap_;
    GuideChain* curChain_ = nullptr;
    GuideTrigger striggerType_ = GuideTrigger::None;
    GuideScreen curInterId_ = GuideScreen::None;
    int striggerParam1_ = -1;
    int striggerParam2_ = -1;
};

} // namespace orvane
