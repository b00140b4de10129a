/*
 * Feeds the shared rank list with the arena's ranking and rows. Entering the screen sends the
 * request, and the list is redrawn when the model announces RankingLoaded; other events of the
 * model are ignored. The model is observed from init(), before onEnter() sends the request, so the
 * reply finds the screen listening.
 */
#include "game/events/arena/LayerArenaRank.h"

#include "game/events/arena/AreaController.h"
#include "game/events/arena/AreaModel.h"
#include "game/events/arena/ArenaWidgets.h"
#include "game/events/arena/UIArenaRankItem.h"
#include "game/framework/ui/NodeHelpers.h"

namespace orvane {
namespace {

constexpr float kListHeight = 715;
constexpr float kScrollSeconds = 0.3f;

} // namespace

bool LayerArenaRank::init() {
    if (!TransLayer::init()) return false;
    observe<AreaModel>();
    addLayout(this, "UI_rank/UI_rank_ranklist");
    arena::initSideScreen(this, "Label_Ranktitle");
    initList(find("IMG_BaseRankList"), kListHeight, kScrollSeconds);
    return true;
}

void LayerArenaRank::onEnter() {
    TransLayer::onEnter();
    AreaController::getInstance()->sendGetAreaRank();
}

void LayerArenaRank::updateSelf(const ObserverEvent& event) {
    if (event.typeAs<ARENA_OBS_TYPE>() == ARENA_OBS_TYPE::RankingLoaded) updateUI();
}

const Ranking& LayerArenaRank::ranking() const {
    return AreaModel::getInstance()->getRanking();
}

UIRankNode* LayerArenaRank::createRow(UIRankNode::Locate onLocate) const {
    return UIArenaRankItem::create(std::move(onLocate));
}

} // namespace orvane
