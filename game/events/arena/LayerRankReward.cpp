/*
 * Lists the daily rewards by band of ranks and shows the player's own above them. Entering sends
 * the request; when RankRewardsLoaded arrives, the table is reloaded from the model's list and the
 * own panel is filled with the tip that came with the event.
 */
#include "game/events/arena/LayerRankReward.h"

#include "game/events/arena/AreaController.h"
#include "game/events/arena/AreaModel.h"
#include "game/events/arena/ArenaWidgets.h"
#include "game/events/arena/UIRewardNode.h"
#include "game/framework/ui/NodeHelpers.h"

namespace orvane {
namespace {

constexpr Size kCellSize{610, 100};
constexpr int kListZ = 1;

} // namespace

bool LayerRankReward::init() {
    if (!TransLayer::init()) return false;
    observe<AreaModel>();
    addLayout(this, "UI_rank/UI_rank_reward");
    arena::initSideScreen(this, "Label_Ranktitle");
    initViewUI(kCellSize, find("ScrollView_RankList")->getContentSize(), find("IMG_RewardList"), kListZ);
    return true;
}

void LayerRankReward::onEnter() {
    ILayerList::onEnter();
    AreaController::getInstance()->sendGetRankRewardView();
}

void LayerRankReward::updateSelf(const ObserverEvent& event) {
    // This check has to come before the data is read, as the cast to a string holds only for the
    // event that carries the tip.
    if (event.typeAs<ARENA_OBS_TYPE>() != ARENA_OBS_TYPE::RankRewardsLoaded) return;
    reloadTable();
    showOwnReward(*event.dataAs<const std::string>());
}

void LayerRankReward::showOwnReward(const std::string& tip) {
    const AreaModel* model = AreaModel::getInstance();
    Node* own = find("Panel_Own");
    styleText(own, "Label_MyRank", arena::kFigure, std::to_string(model->getMyAreaInfo().ranking));
    // Null means that the player's rank earns nothing. The label then names the rank to reach,
    // provided that any bands are loaded.
    if (const RewardNodeParam* reward = model->getMyRankReward()) {
        setText(own, "Label_Tips", tip);
        UIRewardNode::showItems(own, *reward);
    } else if (!model->getRankRewards().empty()) {
        // The last band is taken to reach the furthest down, so the list must be in order of rank.
        // If it covers 201-500, the label says that the top 500 earn a reward.
        const auto* lastBand = static_cast<const RewardNodeParam*>(model->getRankRewards().back().get());
        setText(own, "Label_Tips", std::to_string(lastBand->maxRank) + "名内即可获得每日奖励");
    }
}

IUIListNode* LayerRankReward::createNodeInstance() {
    return UIRewardNode::create();
}

const ParamList* LayerRankReward::getParamList() {
    return &AreaModel::getInstance()->getRankRewards();
}

} // namespace orvane
