/*
 * Shows one arena opponent and starts the fight against them when the card is tapped. updateInfo
 * keeps a copy of the opponent, and onBtnClick hands it on through a count-down to
 * AreaController::handlePvpFight.
 */
#include "game/events/arena/AreaDuiShou.h"

#include "game/events/arena/AreaController.h"
#include "game/events/arena/AreaModel.h"
#include "game/events/arena/ArenaWidgets.h"
#include "game/events/arena/LayerCountDown.h"
#include "game/framework/Screen.h"
#include "game/player/scene/MainScene.h"

namespace orvane {
namespace {

constexpr int kCountDownZ = 100;
constexpr TextStyle kRank{.color = colors::kWhite, .outline = arena::kRivalRankOutline};

} // namespace

bool AreaDuiShou::init() {
    Widget* root = addLayout(this, "UI_rank/UI_rank_duishouUnit");
    setContentSize(root->getContentSize());
    onTap(root, [this] { onBtnClick(); });
    return true;
}

// Has to run before the card can be tapped, since onBtnClick fights whatever opponent was stored
// last.
void AreaDuiShou::updateInfo(const Area_Eneny_Info& enemy) {
    enemy_ = enemy;
    styleText(this, "Label_paiming", kRank, std::to_string(enemy.ranking) + "名");
    setText(this, "Label_nicheng1", enemy.nickname);
    setText(this, "Label_shanghai1", enemy.dps.toString(true));
    find<ImageView>("Image_vip1")->loadTexture(ResourceUtils::getVipImgPath(enemy.vipLevel));
    arena::showPortrait(find("Panel_touxiang1"), enemy.skinId);
}

void AreaDuiShou::onBtnClick() {
    // The count comes from the last reply held in AreaModel, and at zero the player is told so
    // before the scene changes.
    if (AreaModel::getInstance()->getMyAreaInfo().lessCount <= 0) return toast("挑战次数已用完");
    MainScene* scene = MainScene::running();
    if (!scene) return;
    scene->enterPvp();
    // The opponent is copied: the waves go on during the count-down, and a tutorial step may close this screen.
    const auto fight = [enemy = enemy_] { AreaController::getInstance()->handlePvpFight(enemy); };
    // The count-down belongs to the scene, not to this card, so it goes on when the card is gone.
    scene->addChild(LayerCountDown::create(fight), kCountDownZ, "LayerCountDown");
}

} // namespace orvane
