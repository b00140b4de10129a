/*
 * Builds a button from a socket, an icon, a ring and a time label, and keeps it in step with the
 * skill it observes. updateSelf hands the skill's clock to showRunning during the effect and to
 * showCoolDown otherwise, and both of them also decide whether the button may be cast. The touch
 * methods only scale and move the button, and onClickExit undoes both by returning it to home_.
 */
#include "game/battle/views/SkillItem.h"

#include "engine/scene/RadialProgress.h"
#include "game/battle/skills/ActiveSkill.h"
#include "game/framework/Screen.h"
#include "game/framework/data/RowData.h"
#include "game/framework/utils/TimeFormat.h"

namespace orvane {
namespace {

constexpr float kIconScale = 0.55f;
constexpr float kRingScale = 0.54f;
constexpr float kFullRing = 100;
constexpr float kTimeLabelY = 8;
constexpr TextStyle kTimeStyle{.font = font::Number, .size = 22, .outline = Outline{}};

constexpr Tint kReady{};
constexpr Tint kBusy{{247, 203, 173}, 191};
constexpr Tint kLocked{{194, 134, 102}, 76};

constexpr int kMiddleIndex = 3;
constexpr int kFarthest = 6; // places between the bar's ends
constexpr float kSidewaysGive = 0.8f;

} // namespace

SkillItem::SkillItem(ActiveSkill* skill, int index, Vec2 home) : skill_(skill), index_(index), home_(home) {
    setName("Skill_" + std::to_string(skill->getSkillId()));
    setContentSize({kDiameter, kDiameter});
    setAnchorPoint(anchor::kCenter);
    setPosition(home);
    setCascadeOpacityEnabled(true);

    // Locked and busy icons are translucent; the socket keeps the monsters from showing through them.
    addCentered(this, ImageView::create("Image/Icon/Skill/socket.png"));
    icon_ = addCentered(this, ImageView::create(ResourceUtils::getSkillIconPath(skill->getRow()->getIntData("res"))));
    icon_->setScale(kIconScale);
    ring_ = addCentered(this, RadialProgress::create("Image/Icon/Skill/btn_jineng_4.png"));
    ring_->setName("Ring");
    ring_->setScale(kRingScale);
    ring_->setReversed(true);
    ring_->setPercentage(kFullRing);
    timeLabel_ = createText("", kTimeStyle);
    timeLabel_->setPosition(kDiameter / 2, kTimeLabelY);
    timeLabel_->setVisible(false);
    addChild(timeLabel_);

    setEnable(skill->getIsOpened());
    if (skill->getIsOpened()) showCoolDown(skill->getCoolDownLeft());
    // Registered last, so that no event meets a half-built button.
    skill->addObserver(this);
}

// The ring's opacity is set here alone; running and cooling dim just the icon.
void SkillItem::setEnable(bool enabled) {
    enabled_ = enabled;
    const Tint tint = enabled ? kReady : kLocked;
    showIcon(tint);
    ring_->setOpacity(tint.opacity);
}

void SkillItem::updateSelf(const ObserverEvent& event) {
    if (!skill_->getIsOpened()) return;
    const SkillClock& clock = *event.dataAs<SkillClock>();
    if (clock.kind == SkillClock::Kind::Duration) return showRunning(clock.value);
    // The flag is cleared before the listener is called, so the first cool-down event after a run
    // reports the end and later ones do not.
    if (std::exchange(running_, false) && onFinished_) onFinished_();
    showCoolDown(clock.value);
}

void SkillItem::showRunning(float percentLeft) {
    running_ = true;
    enabled_ = false;
    showIcon(kBusy);
    ring_->setPercentage(percentLeft);
}

void SkillItem::showCoolDown(float secondsLeft) {
    enabled_ = secondsLeft <= 0;
    showIcon(enabled_ ? kReady : kBusy);
    timeLabel_->setVisible(!enabled_);
    // The ring keeps its last percentage while the seconds count down. They are rounded up, 2.3 to
    // 3, so the label does not reach zero before the button is ready.
    if (enabled_)
        ring_->setPercentage(kFullRing);
    else
        timeLabel_->setString(formatTimeM(static_cast<int>(std::ceil(secondsLeft))));
}

void SkillItem::showIcon(Tint tint) {
    icon_->setColor(tint.color);
    icon_->setOpacity(tint.opacity);
}

void SkillItem::onClickEnter() {
    runAction(act::sequence(act::scaleTo(kSlideSeconds, 2), act::scaleTo(kSlideSeconds, kTouchedScale)));
}

void SkillItem::onClickMove(const Touch& touch, const SkillItem& dragged) {
    if (!dragged.containsWorldPoint(touch.location)) return;
    const Vec2 delta = touch.delta();
    // The dragged button has nearness 6 and share 1. One that stands two places away has nearness
    // 4 and share 16 / 36, about 0.44, and so a dip of about -8.9.
    const auto nearness = static_cast<float>(kFarthest - std::abs(index_ - dragged.index_));
    const float share = nearness * nearness / (kFarthest * kFarthest);
    curMinShiftY_ = share * kMinShiftY;

    if (std::abs(delta.x) > std::abs(delta.y)) {
        // The middle button has freedom 4 and the end ones 1, so the bar gives least at its ends.
        // With the middle button dragged 10 to the right, it moves about 2.1 itself and an end
        // button about 0.27.
        const auto freedom = static_cast<float>(kMiddleIndex + 1 - std::abs(index_ - kMiddleIndex));
        setPositionX(getPositionX() + freedom * kSidewaysGive * nearness * delta.x / kDiameter);
        return;
    }
    // The other buttons work from the dragged one's height before this move, so it must be moved
    // after them. Its height is held between 35 and 105: at 100, a pull of 10 moves it by 5, and a
    // direct neighbour by 25 / 36 of that, about 3.5.
    const float y = dragged.getPositionY();
    const float pulledTo = std::clamp(y + delta.y, kShiftBaseY + kMinShiftY, kShiftBaseY + kMaxShiftY);
    setPositionY(this == &dragged ? pulledTo : getPositionY() + share * (pulledTo - y));
}

void SkillItem::onClickLeave() {
    runAction(act::sequence(act::scaleTo(kSlideSeconds, 0.8f), act::scaleTo(0.08f, 1.1f), act::scaleTo(0.04f, 1)));
}

void SkillItem::onClickExit() {
    // A bounce still running would otherwise go on changing the scale against the slide home.
    stopAllActions();
    runAction(act::spawn(act::scaleTo(kSlideSeconds, 1), act::moveTo(kSlideSeconds, home_)));
}

} // namespace orvane
