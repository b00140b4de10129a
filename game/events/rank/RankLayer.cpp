/*
 * Runs the ranking screen: a tab or the filter pop-up changes one of two choices, and
 * setRankAsType turns the pair into a request. The reply reaches RankModel, whose notification
 * redraws the list through updateSelf. Entering asks for the stage ranking of everybody, and
 * leaving empties the model.
 */
#include "game/events/rank/RankLayer.h"

#include "game/events/rank/RankController.h"
#include "game/events/rank/RankFilterLayer.h"
#include "game/framework/Screen.h"

namespace orvane {
namespace {

constexpr float kListHeight = 645;
constexpr float kScrollSeconds = 0.2f;
constexpr int kFilterZ = 20;

struct Tab {
    const char* button;
    RANK_AS_TYPE kind;
};
constexpr Tab kTabs[] = {
    {"BTN_Stage", RANK_AS_TYPE::Stage}, {"BTN_Damage", RANK_AS_TYPE::Damage}, {"BTN_Charm", RANK_AS_TYPE::Charm}};

} // namespace

bool RankLayer::init() {
    if (!TransLayer::init()) return false;
    observe<RankModel>();
    initUI();
    return true;
}

void RankLayer::initUI() {
    addLayout(this, "UIRank/Ui_Ranking");
    onTap(this, "BTN_Close", [this] { removeNextFrame(this); });
    // The pop-up must be a direct child, because it finds this layer through getParent().
    onTap(this, "BTN_Filter", [this] { addChild(RankFilterLayer::create(filter_), kFilterZ, "RankFilterLayer"); });
    for (const Tab& tab : kTabs)
        onTap(this, tab.button, [this, kind = tab.kind] { btnRankAsClick(kind); });
    initList(find("IMG_RankPanel"), kListHeight, kScrollSeconds);
}

void RankLayer::onEnter() {
    TransLayer::onEnter();
    setRankAsType(RANK_AS_TYPE::Stage, RANK_FILTER_TYPE::All);
}

void RankLayer::onExit() {
    RankModel::getInstance()->clearData();
    TransLayer::onExit();
}

// A tab keeps the group that is shown.
void RankLayer::btnRankAsClick(RANK_AS_TYPE kind) {
    setRankAsType(kind, RANK_FILTER_TYPE::None);
}

void RankLayer::setRankAsType(RANK_AS_TYPE kind, RANK_FILTER_TYPE filter) {
    // None is replaced before the comparison: with Stage and All shown, the damage tab passes
    // Damage and None and so asks for Damage and All.
    if (kind == RANK_AS_TYPE::None) kind = kind_;
    if (filter == RANK_FILTER_TYPE::None) filter = filter_;
    if (kind == kind_ && filter == filter_) return;
    kind_ = kind;
    filter_ = filter;

    // The tab that is shown cannot be tapped again.
    for (const Tab& tab : kTabs)
        setUsable(find<Button>(tab.button), tab.kind != kind);
    find<Button>("BTN_Filter")
        ->loadTextures(ResourceUtils::getRankImgPath("btn_" + std::to_string(static_cast<int>(filter))));
    RankController::getInstance()->sendRefreshMessage(kind, filter);
}

} // namespace orvane
