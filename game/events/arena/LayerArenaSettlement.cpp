/*
 * Presents the outcome of a fight and then takes the player out of it. The result and the damage
 * come in through the constructor, while ranks, skins and drops are read from the model on
 * entering, so the model must hold the settlement by then. The outcome picks the set of cards,
 * their colours and the animation. A tap anywhere closes the layer and leaves the fight.
 */
#include "game/events/arena/LayerArenaSettlement.h"

#include "game/events/arena/AreaController.h"
#include "game/events/arena/AreaModel.h"
#include "game/events/arena/ArenaWidgets.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/Armatures.h"
#include "game/player/items/UIToolItem.h"
#include "game/player/scene/MainScene.h"

namespace orvane {
namespace {

constexpr int kDimOpacity = 156;
constexpr float kRewardGap = 10;
constexpr TextStyle kWinnerName{.color = {237, 122, 38}, .outline = Outline{colors::kWhite, 4}};
constexpr TextStyle kLoserName{.color = colors::kWhite, .outline = Outline{{95, 87, 101}, 4}};
constexpr TextStyle kRankRise{.color = {215, 245, 46}, .outline = Outline{{14, 114, 14}, 3}};
constexpr Outline kLoserRankOutline{{97, 80, 75}, 3};

// Runs for as long as the node lives, fading out and back in. The two times make up one cycle: 1
// and 0.6 give a blink every 1.6 seconds.
void blink(Node* node, float outSeconds, float inSeconds) {
    node->runAction(act::forever(act::sequence(act::ease(Ease::SineInOut, act::fadeOut(outSeconds)),
                                               act::ease(Ease::SineInOut, act::fadeIn(inSeconds)))));
}

} // namespace

bool LayerArenaSettlement::init() {
    if (!ColorLayer::init()) return false;
    setName("LayerArenaSettlement");
    setColor(colors::kBlack);
    setOpacity(kDimOpacity);
    addLayout(this, "UI_rank/UI_rank_winorlose")->setPosition(visibleOrigin());
    blink(find("Label_tishi"), 1, 0.6f);
    swallowTouches(this, [this] { onTouchEnded(); });
    return true;
}

void LayerArenaSettlement::onEnter() {
    ColorLayer::onEnter();
    updateFromData();
    playResultAnimation();
}

void LayerArenaSettlement::updateFromData() {
    const Area_Palyer_Info& own = AreaModel::getInstance()->getMyAreaInfo();
    const Area_Eneny_Info& enemy = AreaModel::getInstance()->getCurSelectEnemy();
    // The player's card shows the damage dealt in this fight, the opponent's the dps that had to
    // be reached. The winner's rank gets the outline of its side, blue for the player or red for
    // the rival, and the loser's gets the brown one.
    fillCard(kPlayer, own.constellationId, damage_, own.ranking, won_ ? arena::kOwnRankOutline : kLoserRankOutline);
    fillCard(kOpponent, enemy.skinId, enemy.dps, enemy.ranking, won_ ? kLoserRankOutline : arena::kRivalRankOutline);
    // The number of places gained is filled in only after a win; the label is not touched after a
    // loss.
    if (won_) blink(styleText(this, "Label_paimingtisheng", kRankRise, "↑" + std::to_string(own.uprank)), 0.8f, 0.8f);
    addReward();
}

// The layout has one pair of cards for a win and another for a loss.
void LayerArenaSettlement::fillCard(Side side, int skinId, const ValueUnit& damage, int rank, Outline rankOutline) {
    // Both pairs are in the layout at once, so each call shows one image for its side and hides
    // the other.
    const std::string number = std::to_string(side);
    setShown(this, "Image_shengli_" + number, won_);
    setShown(this, "Image_shibai_" + number, !won_);

    // A win fills the cards SL1 and SL2, a loss S1 and S2; 1 is the player and 2 the opponent.
    const std::string card = (won_ ? "SL" : "S") + number;
    // True for the player after a win and for the opponent after a loss: with won_ false and side
    // kOpponent, both sides of the comparison are false and so equal.
    const bool isWinner = won_ == (side == kPlayer);
    arena::showPortrait(find("Panel_touxiang" + card), skinId);
    styleText(this, "Label_mingzi" + card, isWinner ? kWinnerName : kLoserName);
    styleText(this, "Label_paiming" + card, {.color = colors::kWhite, .outline = rankOutline}, std::to_string(rank));
    setText(this, "Label_shanghai" + card, damage.toString(true));
}

void LayerArenaSettlement::addReward() {
    Node* panel = find("Panel_Reward");
    panel->removeAllChildren();
    // Icons run from the panel's left edge, each anchored by its own left side. With icons 80
    // wide, the first starts at 0 and the second at 90.
    Vec2 position = panel->getContentSize().at(anchor::kLeft);
    for (const auto& [templateId, amount] : AreaModel::getInstance()->getDropList()) {
        UIToolItem* icon = UIToolItem::create(templateId);
        // An item without an icon is passed over before the position moves on, so it leaves no gap
        // in the row.
        if (!icon) continue;
        icon->setNum(amount, arena::kAmountFontSize, colors::kWhite);
        icon->showOriName(true, colors::kWhite, true);
        icon->setAnchorPoint(anchor::kLeft);
        icon->setPosition(position);
        panel->addChild(icon);
        position.x += icon->getContentSize().width + kRewardGap;
    }
}

void LayerArenaSettlement::playResultAnimation() {
    const char* name = won_ ? "Ani_Brevikjingjichang_chenggong" : "Ani_Brevikjingjichang_shibai";
    addArmature(this, name, visibleSize().center())->playWithIndex(0, Armature::Once);
}

void LayerArenaSettlement::onTouchEnded() {
    setVisible(false); // so that no second tap restarts the waves again before it is gone
    removeNextFrame(this);
    // There may be no running main scene, in which case only the layer itself goes away.
    if (MainScene* scene = MainScene::running()) scene->exitPvp();
    // Only a win asks for the opponents again; after a loss nothing is requested from here.
    if (won_) AreaController::getInstance()->sendGetEnemyList(/*refresh=*/false);
}

} // namespace orvane
