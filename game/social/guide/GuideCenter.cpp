/*
 * Runs the tutorial as chains of steps and tells observers which step to show. A caller sets a
 * trigger, then start looks for a chain whose current step fits the screen and trigger; next moves
 * that chain on by a line or a step. The screen and the trigger are shared state that every check
 * reads, and the End notification clears them, so they must be set anew before a later start.
 */
#include "game/social/guide/GuideCenter.h"

#include "game/framework/data/DataManager.h"
#include "game/player/heroes/CrystalRoleBase.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {

bool GuideCenter::init() {
    for (const auto& [id, row] : *DataManager::getInstance()->getDTGuide()->getTableData()) {
        const bool startsChain = row.getIntData("chainState") == 1;
        // Only rows with chainState 1 begin a chain, and a null result from create is skipped. The
        // map's key is the chain's own chainId, not the row id.
        if (GuideChain* chain = startsChain ? GuideChain::create(id) : nullptr) chainMap_[chain->chainId] = chain;
    }
    return true;
}

void GuideCenter::initGuideChainProcess(int chainId, int groupId) {
    // An unknown chain id is ignored.
    if (const auto chain = chainMap_.find(chainId); chain != chainMap_.end()) chain->second->skipPastGroup(groupId);
}

bool GuideCenter::start(GuideScreen screen) {
    curInterId_ = screen;
    for (const auto& [id, chain] : chainMap_) {
        // The first chain in map order whose current step fits is taken, and the search stops
        // there.
        if (!isGuideNodeCanTrigger(chain->curNode)) continue;
        curChain_ = chain;
        notify(GUIDE_NOTIFY_FLAG::Show, chain->curNode);
        return true;
    }
    curChain_ = nullptr;
    notify(GUIDE_NOTIFY_FLAG::Show, nullptr);
    notify(GUIDE_NOTIFY_FLAG::End, nullptr);
    return false;
}

void GuideCenter::next() {
    GuideNode* step = curChain_ ? curChain_->curNode : nullptr;
    if (!step) return;

    GuideNode* following = step->nextNode;
    // When the step leads back to the screen of the following one, that screen and condition are
    // set here, so the check further down can pass without another start.
    if (following && step->backInter != GuideScreen::None && step->backInter == following->interId) {
        curInterId_ = step->backInter;
        striggerType_ = following->actCond;
    }
    if (!step->isPresentable()) return;

    // A step with several lines is sent again with a higher chatIndex; the chain moves on only
    // after its last line.
    if (step->hasMoreLines()) {
        ++step->chatIndex;
        return notify(GUIDE_NOTIFY_FLAG::Next, step);
    }
    // At the end of the chain this becomes null. The check below rejects null, so End is sent.
    curChain_->curNode = following;
    if (isGuideNodeCanTrigger(following))
        notify(GUIDE_NOTIFY_FLAG::Next, following);
    else
        notify(GUIDE_NOTIFY_FLAG::End, nullptr);
}

GuideNode* GuideCenter::isGuideExecutable(GuideScreen screen) {
    curInterId_ = screen;
    GuideNode* due = nullptr;
    for (const auto& [id, chain] : chainMap_)
        if (isGuideNodeCanTrigger(chain->curNode)) due = chain->curNode;
    clearTrigger();
    return due;
}

bool GuideCenter::isGuideNodeCanTrigger(const GuideNode* step) const {
    if (!step || step->interId == GuideScreen::None || step->interId != curInterId_) return false;

    switch (step->actCond) {
    case GuideTrigger::CrystalLevel: {
        const CrystalRoleBase* crystal = RoleModel::getInstance()->getCrystalBaseRole();
        // For this condition lvlRound holds a crystal level, and it must match exactly: a step for
        // level 5 does not fire at 6.
        return crystal && crystal->getLevel() == step->lvlRound;
    }
    case GuideTrigger::Star:
    case GuideTrigger::AtOnce: return true;
    case GuideTrigger::BeforeRound:
    case GuideTrigger::RoundEnd:
    case GuideTrigger::BossEnd:
        // The kind of trigger, the level and the round must all match what setTrigger stored.
        return striggerType_ == step->actCond && striggerParam1_ == step->lvlId && striggerParam2_ == step->lvlRound;
    case GuideTrigger::None: break;
    }
    return false;
}

void GuideCenter::notify(GUIDE_NOTIFY_FLAG flag, GuideNode* step) {
    Observable::notify(flag, step);
    // Cleared after the observers have been told, so they can still rely on the trigger while
    // handling End.
    if (flag == GUIDE_NOTIFY_FLAG::End) clearTrigger();
}

void GuideCenter::setTrigger(GuideTrigger type, int param1, int param2) {
    striggerType_ = type;
    striggerParam1_ = param1;
    striggerParam2_ = param2;
}

void GuideCenter::clearTrigger() {
    setTrigger(GuideTrigger::None, -1);
    curInterId_ = GuideScreen::None;
}

} // namespace orvane
