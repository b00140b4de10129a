#pragma once

#include "game/framework/net/JsonView.h"
#include "game/framework/utils/Observer.h"
#include "game/framework/utils/Singleton.h"
#include "game/social/guide/GuideNode.h"

#include <functional>

namespace orvane {

class GuideCenter;

// The tutorial as the rest of the game sees it: screens report themselves, and it shows the step that is due.
class GuideManager final : public Observer, public PlayerSingleton<GuideManager> {
public:
    using StepCallback = std::function<void(GuideNode*)>;

    // The names of its overlays in the running scene.
    static constexpr const char* kPointerName = "GuideLayer::create";
    static constexpr const char* kTalkBoxName = "ChatLayer::create";

    GuideManager();
    ~GuideManager();

    // Applies the progress that the server has stored, once per login.
    void initGuideProcess(JsonView guideMap);

    // A step that is on screen stays there, whatever is reported meanwhile.
    void startGuide(GuideScreen screen);
    void startGuideNextFrame(GuideScreen screen);
    void startCrystalStrigger(GuideScreen screen, int level);
    void startStarStrigger(GuideScreen screen, int star);
    void startRoundBeforeStrigger(GuideScreen screen, int stageId, int wave);
    void startRoundEndStrigger(GuideScreen screen, int stageId, int wave);
    void startBossEndStrigger(GuideScreen screen, int stageId, int wave);
    void startAtOnceStrigger(GuideScreen screen, int param);
    GuideNode* isGuideExecutable(GuideScreen screen);

    // Each runs once: `start` when a step takes the player's hand, `end` when the tutorial lets go. Whoever sets
    // them clears them before it dies.
    void setCallBack(StepCallback start, StepCallback end);

    // Leaves the shown step; the overlays call it when they are answered.
    void next();

    void updateSelf(const ObserverEvent& event) override;

private:
    void showStep();
    void showGuide();
    void showChat();

    StepCallback startCallBack_;
    StepCallback endCallBack_;
    GuideNode* curGuideNode_ = nullptr;
    bool isProcessInited_ = false;
    engine::RefPtr<GuideCenter> guideCenter_;
};

} // namespace orvane
