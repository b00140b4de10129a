#pragma once

#include "game/events/rank/RankListLayer.h"

namespace orvane {

// The arena's ladder from the top down. The arena screen owns it.
class LayerArenaRank : public RankListLayer {
public:
    static LayerArenaRank* create() { return make<LayerArenaRank>(); }
    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    const Ranking& ranking() const override;
    UIRankNode* createRow(UIRankNode::Locate onLocate) const override;
};

} // namespace orvane
