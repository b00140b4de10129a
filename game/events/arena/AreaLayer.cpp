/*
 * Lays out the arena screen and keeps it in step with AreaModel. Entering the screen requests the
 * arena data; the model parses the reply and notifies, and updateSelf redraws from the model. The
 * refresh button sends the same request with its flag set and then locks itself for a few seconds,
 * while the other buttons open further screens as children of this one or offer a purchase.
 */
#include "game/events/arena/AreaLayer.h"

#include "game/events/arena/AreaController.h"
#include "game/events/arena/AreaDuiShou.h"
#include "game/events/arena/AreaModel.h"
#include "game/events/arena/ArenaWidgets.h"
#include "game/events/arena/LayerArenaRank.h"
#include "game/events/arena/LayerArenaStore.h"
#include "game/events/arena/LayerRankReward.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/CustomPop.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

constexpr int kRefreshLockSeconds = 5;
constexpr const char* kRefreshTimer = "AreaLayer::onCountCall";
// The names are looked up in the layout as they stand, and their order is the order in which
// opponents fill the cards.
constexpr const char* kOpponentPanels[] = {"Panel_1", "Panel_2", "Panel_3", "Panel_5"};
constexpr const char* kPodiumPlaces[] = {"1st", "2nd", "3rd"};
constexpr TextStyle kOwnRank{.color = colors::kWhite, .outline = arena::kOwnRankOutline};

const Area_Palyer_Info& ownStanding() {
    return AreaModel::getInstance()->getMyAreaInfo();
}

// The price is fixed when the question is asked, so the player is charged against the number they
// read. The diamonds are checked only on confirmation, as the balance may have changed by then.
void offerChallenge() {
    if (ownStanding().lessBuyCount < 1) return toast("购买次数已用完,提升vip等级可增加");
    const int cost = ownStanding().cost;
    CustomPop::confirm("是否花费" + std::to_string(cost) + "钻石购买挑战次数?", [cost] {
        if (MainModel::getInstance()->getDiamond() < cost) return toast("钻石不足");
        AreaController::getInstance()->sendBuyChallengeTime(1);
    });
}

} // namespace

bool AreaLayer::init() {
    if (!TransLayer::init()) return false;
    // Observing starts before onEnter sends the request, so the reply can't be missed.
    observe<AreaModel>();
    initUI();
    return true;
}

void AreaLayer::initUI() {
    root_ = addLayout(this, "UI_rank/UI_rank_main");
    onTap(root_, "Button_goumai", offerChallenge);
    onTap(root_, "Button_huanduishou_1", [this] { onFreshCall(); });
    // The second refresh button stands in for the first during the lock and only tells how many
    // seconds remain.
    onTap(root_, "Button_huanduishou_2", [this] { toast("还需" + std::to_string(refreshLock_) + "秒可刷新"); });
    onTap(root_, "Button_paihangbang", [this] { addChild(LayerArenaRank::create(), 0, "LayerArenaRank"); });
    onTap(root_, "Button_jingjichangshangdian", [this] { addChild(LayerArenaStore::create(), 0, "LayerArenaStore"); });
    onTap(root_, "Button_jiangli", [this] { addChild(LayerRankReward::create(), 0, "LayerRankReward"); });
    // The tapped button is part of this layer, so the layer is removed on the next frame and not
    // while the button's handler is still running.
    onTap(root_, "Button_guanbi", [this] { removeNextFrame(this); });
    // Brings both refresh buttons and the counter to their unlocked state; root_ must be set by
    // now.
    setRefreshLock(0);

    for (const char* panel : kOpponentPanels) {
        AreaDuiShou* opponent = opponents_.emplace_back(AreaDuiShou::create());
        // The cards stay hidden until showOpponents has an opponent for them.
        opponent->setVisible(false);
        root_->find(panel)->addChild(opponent, 0, "op_info");
    }
}

void AreaLayer::onEnter() {
    TransLayer::onEnter();
    scheduleOnce("AreaLayer::onEnter", [] { AreaController::getInstance()->sendGetEnemyList(/*refresh=*/false); });
}

// Only a loaded home page redraws everything. A settled fight or a bought challenge redraws just
// the count of challenges.
void AreaLayer::updateSelf(const ObserverEvent& event) {
    switch (event.typeAs<ARENA_OBS_TYPE>()) {
    case ARENA_OBS_TYPE::HomeLoaded: return updateUIFromData();
    case ARENA_OBS_TYPE::Settled:
    case ARENA_OBS_TYPE::ChallengeBought: return initCTimesShow();
    default: return;
    }
}

void AreaLayer::updateUIFromData() {
    showTopThree();
    showOpponents();
    showOwnStanding();
    initCTimesShow();
}

void AreaLayer::showTopThree() {
    for (const Area_Eneny_Info& champion : AreaModel::getInstance()->getTop3List()) {
        // The place follows from the ranking, not from the position in the list: ranking 2 reads
        // index 1, "2nd", and so fills Panel_2nd. A ranking outside 1 to 3 would read past the
        // array and is skipped.
        if (champion.ranking < 1 || champion.ranking > std::ssize(kPodiumPlaces)) continue;
        const std::string place = kPodiumPlaces[champion.ranking - 1];
        arena::showPortrait(root_->find("Panel_" + place), champion.skinId);
        setText(root_, "Label_nicheng_" + place, champion.nickname);
        setText(root_, "Label_shanghai_" + place, champion.dps.toString(true));
        root_->find<ImageView>("Image_vip_" + place)->loadTexture(ResourceUtils::getVipImgPath(champion.vipLevel));
    }
}

void AreaLayer::showOpponents() {
    const std::vector<Area_Eneny_Info>& enemies = AreaModel::getInstance()->getEnemyList();
    // The smaller size bounds the loop: with three opponents the fourth card isn't touched, and a
    // fifth opponent is ignored.
    for (std::size_t i = 0; i < std::min(enemies.size(), opponents_.size()); ++i) {
        opponents_[i]->setVisible(true);
        opponents_[i]->updateInfo(enemies[i]);
    }
}

void AreaLayer::showOwnStanding() {
    const Area_Palyer_Info& own = ownStanding();
    styleText(root_, "Label_paimingS", kOwnRank, std::to_string(own.ranking) + "名");
    arena::showPortrait(root_->find("Panel_touxiangS"), own.constellationId);
    setText(root_, "Label_nichengS", own.nickname);
    setText(root_, "Label_shanghaiS", own.dps.toString(true));
    root_->find<ImageView>("Image_vip")->loadTexture(ResourceUtils::getVipImgPath(own.vipLevel));
}

void AreaLayer::initCTimesShow() {
    setText(root_, "Label_fenshu", std::to_string(ownStanding().lessCount) + "/10");
}

// The refreshes left are those of the last home reply; they aren't lowered here but replaced when
// the new reply is parsed. The lock starts with the request and doesn't wait for the reply.
void AreaLayer::onFreshCall() {
    if (ownStanding().pvpRefurbishTime < 1) return toast("每日刷新次数已达上限");
    AreaController::getInstance()->sendGetEnemyList(/*refresh=*/true);
    setRefreshLock(kRefreshLockSeconds);
    schedule(
        kRefreshTimer, [this] { onCountCall(); }, 1);
}

// The one place that changes the lock, so counter, buttons and timer agree. After a refresh the
// timer calls it each second with 4, 3, 2, 1 and 0; at 0 the first button returns and the timer
// stops, which keeps the count from going below zero.
void AreaLayer::setRefreshLock(int seconds) {
    refreshLock_ = seconds;
    setText(root_, "Label_daojishi", std::to_string(seconds));
    setShown(root_, "Button_huanduishou_1", seconds <= 0);
    setShown(root_, "Button_huanduishou_2", seconds > 0);
    if (seconds <= 0) unschedule(kRefreshTimer);
}

} // namespace orvane
