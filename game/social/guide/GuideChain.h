#pragma once

#include "game/social/guide/GuideNode.h"

namespace orvane {

// Tutorial steps that follow one another, and the one that the player has come to. GuideCenter holds it.
class GuideChain : public engine::Ref {
public:
    // Null when there is no such first step.
    static GuideChain* create(int firstStepId) { return engine::make<GuideChain>(firstStepId); }
    bool init(int firstStepId);

    // Moves behind a group. A group that the chain does not have finishes it; a chain of one step stays put.
    void skipPastGroup(int groupId);

    int chainId = -1;
    GuideNode* curNode = nullptr; // null once the chain is finished

private:
    std::vector<engine::RefPtr<GuideNode>> nodeList_;
};

} // namespace orvane
