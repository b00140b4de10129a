#pragma once

#include "game/events/rank/RankModel.h"
#include "game/framework/Engine.h"

namespace orvane {

// The pop-up in which the player picks who is ranked. Its parent, the RankLayer, hears the choice.
class RankFilterLayer : public Layer {
public:
    static RankFilterLayer* create(RANK_FILTER_TYPE filter) { return make<RankFilterLayer>(filter); }
    explicit RankFilterLayer(RANK_FILTER_TYPE filter) : filter_(filter) {}
    bool init() override;

private:
    void checkBoxClick(CheckBox* sender, bool selected);
    void btnConfirmClick();

    RANK_FILTER_TYPE filter_;
    std::vector<CheckBox*> boxes_; // each tagged with its filter
};

} // namespace orvane
