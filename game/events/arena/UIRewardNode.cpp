/*
 * Draws a band of ranks with its reward: updateParam shows the badge and then fills the two item
 * panels.
 */
#include "game/events/arena/UIRewardNode.h"

#include "game/events/arena/AreaRecords.h"
#include "game/events/arena/ArenaWidgets.h"
#include "game/framework/ui/NodeHelpers.h"

namespace orvane {
namespace {

constexpr float kIconScale = 0.75f;

} // namespace

bool UIRewardNode::init() {
    addLayout(this, "UI_rank/UI_rank_rewardList");
    styleText(this, "Label_Rank10", arena::kFigure);
    return true;
}

void UIRewardNode::updateParam(INodeParam* param) {
    const auto* reward = dynamic_cast<RewardNodeParam*>(param);
    // A null or a parameter of another type leaves the row as it was.
    if (!reward) return;
    setRankTag(reward->minRank, reward->maxRank);
    showItems(this, *reward);
}

void UIRewardNode::setRankTag(int minRank, int maxRank) {
    arena::showRankBadge(this, minRank, maxRank);
}

void UIRewardNode::showItems(Node* holder, const RewardNodeParam& reward) {
    auto item = reward.rewardItems.begin();
    for (const char* name : {"Panel_Item1", "Panel_Item2"}) {
        Node* panel = holder->find(name);
        panel->removeAllChildren();
        // Going on instead of stopping lets the remaining panel be emptied too, so a reward with
        // one item shows nothing left over from an earlier one.
        if (item == reward.rewardItems.end()) continue;
        arena::showItem(panel, item->first, item->second, kIconScale);
        ++item;
    }
}

} // namespace orvane
