/*
 * Shows two damage totals racing over a fixed time. Each updateTime call advances the arena's
 * clock and elapsed_, and at intervals showRace turns them into rates, totals and shares. The
 * defender does not fight here: its damage is defenderRate_ times elapsed_.
 */
#include "game/battle/views/LayerFightPvp.h"

#include "game/events/arena/AreaController.h"
#include "game/events/arena/AreaModel.h"
#include "game/framework/Screen.h"

namespace orvane {
namespace {

constexpr float kRefreshSeconds = 0.2f;
constexpr float kWhole = LoadingBar::kFull;

} // namespace

LayerFightPvp::LayerFightPvp()
    : totalTime_(AreaModel::getInstance()->getPvpTime()),
      defenderRate_(AreaModel::getInstance()->getCurSelectEnemy().dps / totalTime_) {}

bool LayerFightPvp::init() {
    setName("LayerFightPvp");
    addLayout(this, "UI_rank/UI_rank_fight")->setPosition(visibleOrigin());
    own_ = {label("Label_wodeshanghai", "0"), label("Label_MyDamage", ""), label("Label_MyPer", "0%")};
    defender_ = {label("Label_leizhushanghai", defenderRate_.toString(true) + "/秒"), label("Label_EnemyDamage", ""),
                 label("Label_EnemyPer", "0%")};
    countDown_ = label("Label_daojishi", StringFormat::format("%g", totalTime_));
    // This bar stays full; only the player's bar moves, starting from the middle.
    find<LoadingBar>("ProgressBar_leizhu")->setPercent(kWhole);
    ownBar_ = find<LoadingBar>("ProgressBar_wode");
    ownBar_->setPercent(kWhole / 2);
    return true;
}

Text* LayerFightPvp::label(std::string_view name, std::string_view text) {
    return styleText(this, name, {.font = font::Body}, text);
}

void LayerFightPvp::updateTime(float seconds, const ValueUnit& ownDamage) {
    const bool timeIsLeft = AreaController::getInstance()->updatePvpTime(seconds);
    elapsed_ = timeIsLeft ? std::min(elapsed_ + seconds, totalTime_) : totalTime_;
    // Waiting for 0.2 seconds also keeps elapsed_ above 0 for the division in showRace. The end of
    // the fight skips the wait, so that the final figures show.
    if (elapsed_ - lastShown_ < kRefreshSeconds && elapsed_ < totalTime_) return;
    lastShown_ = elapsed_;
    countDown_->setString(StringFormat::format("%0.1f", totalTime_ - elapsed_));
    showRace(ownDamage);
}

void LayerFightPvp::showRace(const ValueUnit& ownDamage) {
    const ValueUnit defenderDamage = defenderRate_ * elapsed_;
    own_.rate->setString((ownDamage / elapsed_).toString(true));
    own_.damage->setString(ownDamage.toString(true));
    defender_.damage->setString(defenderDamage.toString(true));

    // Own damage of 300 against 100 gives three quarters of kWhole. Without valid own damage
    // nothing is divided.
    const float share = ownDamage.isValid() ? std::min(ownDamage / (defenderDamage + ownDamage) * kWhole, kWhole) : 0;
    ownBar_->setPercent(share);
    own_.share->setString(StringFormat::format("%0.1f%%", share));
    defender_.share->setString(StringFormat::format("%0.1f%%", kWhole - share));
}

} // namespace orvane
