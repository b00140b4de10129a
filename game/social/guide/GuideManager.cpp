/*
 * Stands between the screens and GuideCenter. A screen's report goes to the centre, which answers
 * through updateSelf() with a step or with none; that sets curGuideNode_, runs the callback that
 * is due and puts the matching overlay into the running scene. When the player has answered it,
 * the overlay calls next(), which reports a completed group to the server and asks the centre to
 * go on. The trigger variants store what has happened before they start, because the centre goes
 * by it.
 */
#include "game/social/guide/GuideManager.h"

#include "game/framework/ui/ZOrder.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/scene/MainInfoLayer.h"
#include "game/player/scene/MainScene.h"
#include "game/social/guide/ChatLayer.h"
#include "game/social/guide/GuideCenter.h"
#include "game/social/guide/GuideController.h"
#include "game/social/guide/GuideLayer.h"

namespace orvane {

namespace {

// A player without stored progress starts behind this group.
constexpr int kFirstChain = 1;
constexpr int kFirstGroup = 1;

// The member is emptied before the call, so a callback that sets a new one keeps it, and a second
// report cannot run the old one again.
void runOnce(GuideManager::StepCallback& callback, GuideNode* step) {
    if (const GuideManager::StepCallback due = std::exchange(callback, nullptr)) due(step);
}

bool isOverlayUp() {
    const MainScene* scene = MainScene::running();
    return scene &&
           (scene->getChildByName(GuideManager::kPointerName) || scene->getChildByName(GuideManager::kTalkBoxName));
}

} // namespace

GuideManager::GuideManager() : guideCenter_(GuideCenter::create()) {
    guideCenter_->addObserver(this);
}

// A start put off to the next frame captures this, so it must not outlive the manager.
GuideManager::~GuideManager() {
    scheduler().unscheduleAll(this);
}

void GuideManager::initGuideProcess(JsonView guideMap) {
    // The flag is set before the data is looked at, so a later call changes nothing, even with
    // other progress. Of the stored entries, the first alone is applied.
    if (std::exchange(isProcessInited_, true)) return;
    if (guideMap.empty())
        guideCenter_->initGuideChainProcess(kFirstChain, kFirstGroup);
    else
        guideCenter_->initGuideChainProcess(guideMap[0]["chainId"].asInt(), guideMap[0]["groupId"].asInt());
}

// While an overlay is up the centre is not asked; a forced step then just runs a start callback
// that is still pending.
void GuideManager::startGuide(GuideScreen screen) {
    // Starting anew would show the step twice, or let the fight go on beneath an overlay that leads nowhere.
    if (!curGuideNode_ || !isOverlayUp())
        guideCenter_->start(screen);
    else if (curGuideNode_->isForced)
        runOnce(startCallBack_, curGuideNode_);
}

void GuideManager::startGuideNextFrame(GuideScreen screen) {
    scheduler().scheduleOnce(this, "GuideManager::startGuideNextFrame", [this, screen] { startGuide(screen); });
}

void GuideManager::startCrystalStrigger(GuideScreen screen, int level) {
    guideCenter_->setCrystalStrigger(level);
    startGuide(screen);
}

void GuideManager::startStarStrigger(GuideScreen screen, int star) {
    guideCenter_->setStarStrigger(star);
    startGuide(screen);
}

void GuideManager::startRoundBeforeStrigger(GuideScreen screen, int stageId, int wave) {
    guideCenter_->setRoundBeforeStrigger(stageId, wave);
    startGuide(screen);
}

void GuideManager::startRoundEndStrigger(GuideScreen screen, int stageId, int wave) {
    guideCenter_->setRoundEndStrigger(stageId, wave);
    startGuide(screen);
}

void GuideManager::startBossEndStrigger(GuideScreen screen, int stageId, int wave) {
    guideCenter_->setBossEndStrigger(stageId, wave);
    startGuide(screen);
}

void GuideManager::startAtOnceStrigger(GuideScreen screen, int param) {
    guideCenter_->setAtOnceStrigger(param);
    startGuide(screen);
}

GuideNode* GuideManager::isGuideExecutable(GuideScreen screen) {
    return guideCenter_->isGuideExecutable(screen);
}

void GuideManager::setCallBack(StepCallback start, StepCallback end) {
    startCallBack_ = std::move(start);
    endCallBack_ = std::move(end);
}

void GuideManager::next() {
    // The step and the test are taken first, because a notification during guideCenter_->next()
    // would replace curGuideNode_. A Dialogue of three lines at chatIndex 1 gives 1 + 1 < 3, so
    // nothing is sent; at chatIndex 2 the step is left, and its group is sent if sendProcess is
    // set.
    const GuideNode* step = curGuideNode_;
    const bool leavesStep = step && step->isPresentable() && !step->hasMoreLines();
    if (leavesStep && step->sendProcess) GuideController::sendGuideProcess(step->chainGro, step->leadGro);
    guideCenter_->next();

    MainScene* scene = MainScene::running();
    if (scene && leavesStep && step->clearInter == 0) scene->getMainInfoLayer()->hideView(false);
}

void GuideManager::updateSelf(const ObserverEvent& event) {
    curGuideNode_ = event.dataAs<GuideNode>();
    switch (event.typeAs<GUIDE_NOTIFY_FLAG>()) {
    case GUIDE_NOTIFY_FLAG::Show:
        // Without a step the callback gets null; a step that is not forced leaves it pending.
        if (!curGuideNode_ || curGuideNode_->isForced) runOnce(startCallBack_, curGuideNode_);
        break;
    case GUIDE_NOTIFY_FLAG::End: runOnce(endCallBack_, curGuideNode_); break;
    case GUIDE_NOTIFY_FLAG::Next: break;
    }
    showStep();
}

void GuideManager::showStep() {
    // Screens also report themselves while a logout takes the scene apart.
    MainScene* scene = MainScene::running();
    if (!curGuideNode_ || !scene) return;

    // A canvName that reads as a number other than 0 is no layout: "12" brings up no overlay,
    // though clearInter still takes effect below.
    const bool namesLayout = StringFormat::toInt(curGuideNode_->canvName) == 0;
    if (namesLayout && curGuideNode_->isPresentable())
        curGuideNode_->actTpy == GUIDE_STRIKE_TYPE::Pointer ? showGuide() : showChat();

    // After the overlay, so that the screens that close now find the step shown.
    if (curGuideNode_->clearInter == 0) {
        scene->getMainInfoLayer()->hideView(false);
        scene->getMainInfoLayer()->hideOthersView();
    }
}

void GuideManager::showGuide() {
    const GuideNode& step = *curGuideNode_;
    runningScene()->addChild(GuideLayer::create(step.canvName, step.talkId(), step.isForced, step.aniType),
                             zorder::kTopmost, kPointerName);
}

void GuideManager::showChat() {
    const GuideNode& step = *curGuideNode_;
    runningScene()->addChild(ChatLayer::create(step.canvName, step.talkId(), step.isForced, step.actTpy, step.aniType),
                             zorder::kTopmost, kTalkBoxName);
}

} // namespace orvane
