/*
 * Draws the fight's progress reports on the HUD's widgets. Each report passes through
 * updateUIProgress, which redraws the day and period only when the period changes, then fills
 * either the wave gauge or the boss gauge. Gradual period changes go through an animation that
 * swaps the picture while it is covered, and periodChanging_ keeps a second one from starting
 * meanwhile. The boss button is offered while a stage loops, and its tap replaces the running
 * fight with the boss fight.
 */
#include "game/player/scene/StageProgressView.h"

#include "game/battle/FightController.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/Armatures.h"
#include "game/player/BarrierModel.h"

namespace orvane {

using enum DAY_PERIOD_TYPE;

namespace {

constexpr TextStyle kStage{.font = font::Body, .color = colors::kWhite, .outline = Outline{{227, 115, 40}, 1}};
constexpr TextStyle kPercent{.font = font::Number, .outline = Outline{}};
constexpr const char* kPeriodAnimation = "Ani_Brevik_shijianqiehuan";
constexpr float kPulseSeconds = 0.3f;

// Boss shares the word of Evening, so the label reads the same through the boss fight. None falls
// to the empty default.
const char* periodName(DAY_PERIOD_TYPE period) {
    switch (period) {
    case Morning: return "上午";
    case Daytime: return "白天";
    case Evening:
    case Boss: return "傍晚";
    default: return "";
    }
}

// The first report, and the steps to the boss and back from it, are not the passing of time.
bool isSudden(DAY_PERIOD_TYPE from, DAY_PERIOD_TYPE to) {
    // None to Morning, Evening to Boss and Boss to Evening swap the picture directly. Morning to
    // Daytime, or Boss to Morning, gets the animation.
    return from == None || from == Evening || (from == Boss && to == Evening);
}

} // namespace

// The panel is found first because the other three are looked up inside it. Both gauges use the
// same child names, so a search from the root could not tell them apart.
StageProgressView::Gauge::Gauge(Widget* root, std::string_view name, const char* counterFont)
    : panel(root->find(name)), counter(styleText(panel, "Label_wave", {.font = counterFont, .outline = Outline{}})),
      damage(panel->find<LoadingBar>("ProgressBar_Satisfied")), percent(styleText(panel, "Label_Satisfied", kPercent)) {
}

// The cast cuts off the fraction, so a product of 99.9 reads 99%.
void StageProgressView::Gauge::show(const std::string& counterText, float hpRatio) const {
    counter->setString(counterText);
    damage->setPercent(hpRatio * LoadingBar::kFull);
    percent->setString(StringFormat::format("%d%%", static_cast<int>(hpRatio * LoadingBar::kFull)));
}

// The tap handler keeps this pointer, so the view has to stay at one address. That is why it
// cannot be copied and the HUD builds it in place.
StageProgressView::StageProgressView(Widget* root)
    : root_(root), wave_(root, "IMG_Progress", font::Number), boss_(root, "IMG_Progress_Boss", font::Round),
      bossClock_(root->find<LoadingBar>("ProgressBar_Time")), periodPicture_(root->find<ImageView>("IMG_day")),
      dayLabel_(styleText(root, "Label_Stage", kStage)), periodLabel_(styleText(root, "Label_Time", kStage)),
      bossButton_(onTap(root, "BTN_Boss", [this] { callBoss(); })) {}

void StageProgressView::updateUIProgress(const _UI_Progress_Info* info) {
    if (!info) return;
    // Reports come every frame, so texts and picture are touched only on a change of period.
    if (info->previousPeriod != info->period) showStage(*info);

    const bool isBoss = BarrierModel::getInstance()->isCurFightBoss();
    wave_.panel->setVisible(!isBoss);
    boss_.panel->setVisible(isBoss);
    if (isBoss) {
        boss_.show(StringFormat::floatToStr(info->bossTime, 1), info->hpRatio);
        bossClock_->setPercent(info->bossTimeRatio * LoadingBar::kFull);
        bossButton_->setVisible(false);
    } else {
        wave_.show(StringFormat::format("%d/%d", info->waveIndex, info->waveCount), info->hpRatio);
        // The visibility check matters: offering the button on every frame would restart its pulse
        // each time and the button would never get through a beat.
        if (!bossButton_->isVisible() && BarrierModel::getInstance()->isStageLoop()) offerBoss();
    }
}

void StageProgressView::showStage(const _UI_Progress_Info& info) {
    if (isSudden(info.previousPeriod, info.period))
        showPeriodPicture(info.period);
    else if (!periodChanging_)
        playBarrierChangeAni(info.period);
    dayLabel_->setString(StringFormat::format("第%d关:", info.day));
    periodLabel_->setString(periodName(info.period));
}

void StageProgressView::showPeriodPicture(DAY_PERIOD_TYPE period) {
    periodPicture_->loadTexture(ResourceUtils::getTimePeriodImg(static_cast<int>(period)));
}

// The flag is set before anything plays and falls when the animation completes. Listeners are
// attached before playWithIndex, so that no event can pass unheard, and the new picture is loaded
// at the covered event, where the change is hidden.
void StageProgressView::playBarrierChangeAni(DAY_PERIOD_TYPE to) {
    periodChanging_ = true;
    Armature* cover = addArmature(root_, kPeriodAnimation, periodPicture_->getPosition());
    cover->setName(kPeriodAnimation);
    cover->setFrameEventListener([this, to](const std::string& event) {
        if (event == kCoveredEvent) showPeriodPicture(to);
    });
    cover->setCompleteListener([this] { periodChanging_ = false; });
    cover->removeOnComplete();
    cover->playWithIndex(0);
}

// One beat lasts 0.6 s, 0.3 s up to 1.1 and 0.3 s down to 0.9, and repeats until callBoss stops
// it.
void StageProgressView::offerBoss() {
    bossButton_->setVisible(true);
    bossButton_->stopAllActions();
    bossButton_->runAction(
        act::forever(act::sequence(act::scaleTo(kPulseSeconds, 1.1f), act::scaleTo(kPulseSeconds, 0.9f))));
}

// The button goes first, so a second tap cannot start the sequence again. The running fight is
// broken off before the model jumps to the boss, and the new fight starts only once the model is
// there.
void StageProgressView::callBoss() {
    bossButton_->setVisible(false);
    bossButton_->stopAllActions();
    FightController::getInstance()->breakFight(FIGHT_TYPE::Boss);
    BarrierModel::getInstance()->jumpToBoss();
    FightController::getInstance()->handleFight(FIGHT_TYPE::Boss);
}

} // namespace orvane
