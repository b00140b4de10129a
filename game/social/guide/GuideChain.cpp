/*
 * Builds a chain by following each row's rearId from the first step, and moves curNode along the
 * links when stored progress is applied.
 */
#include "game/social/guide/GuideChain.h"

#include <algorithm>

namespace orvane {

bool GuideChain::init(int firstStepId) {
    curNode = GuideNode::create(firstStepId);
    if (!curNode) return false;
    chainId = curNode->chainGro;

    for (GuideNode* step = curNode; step; step = step->nextNode) {
        nodeList_.emplace_back(step);
        // The step itself is already in the list, so a rearId that leads to it or to an earlier
        // step ends the chain instead of looping forever.
        const bool loopsBack = std::ranges::count(nodeList_, step->rearId, &GuideNode::id) > 0;
        GuideNode* following = loopsBack ? nullptr : GuideNode::create(step->rearId);
        if (following && following->chainGro == chainId) step->nextNode = following;
    }
    return true;
}

void GuideChain::skipPastGroup(int groupId) {
    if (nodeList_.size() == 1) return;
    while (curNode && curNode->leadGro != groupId)
        curNode = curNode->nextNode;
    while (curNode && curNode->leadGro == groupId)
        curNode = curNode->nextNode;
}

} // namespace orvane
