#pragma once

#include "game/framework/ui/IUIListNode.h"

namespace orvane {

struct RewardNodeParam;

// One band of ranks with its daily reward. Its table cell owns it.
class UIRewardNode : public IUIListNode {
public:
    static UIRewardNode* create() { return make<UIRewardNode>(); }
    bool init() override;
    void updateParam(INodeParam* param) override;
    void setRankTag(int minRank, int maxRank);

    // Puts the reward's first two items into the panels "Panel_Item1" and "Panel_Item2" below `holder`.
    static void showItems(Node* holder, const RewardNodeParam& reward);
};

} // namespace orvane
