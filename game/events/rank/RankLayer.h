#pragma once

#include "game/events/rank/RankListLayer.h"
#include "game/events/rank/RankModel.h"

namespace orvane {

// The rankings by stage, damage and charm, of everybody, one constellation or the player's friends. The HUD owns it.
class RankLayer : public RankListLayer {
public:
    static RankLayer* create() { return make<RankLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(const ObserverEvent&) override { updateUI(); }

    // Asks for that ranking unless it is the one shown. `None` leaves a choice as it is.
    void setRankAsType(RANK_AS_TYPE kind, RANK_FILTER_TYPE filter);

private:
    void initUI();
    void btnRankAsClick(RANK_AS_TYPE kind);
    const Ranking& ranking() const override { return RankModel::getInstance()->getRanking(); }
    UIRankNode* createRow(UIRankNode::Locate onLocate) const override {
        return UIRankNode::create(std::move(onLocate));
    }

    RANK_AS_TYPE kind_ = RANK_AS_TYPE::None;
    RANK_FILTER_TYPE filter_ = RANK_FILTER_TYPE::None;
};

} // namespace orvane
