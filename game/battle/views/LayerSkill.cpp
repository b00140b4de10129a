/*
 * Runs the skill bar, where a button is dragged upwards to cast its skill. dragged_ is the button
 * under the finger: onTouchMoved moves it, hands over to another button that the finger reaches
 * or, once it is high enough, lets shoot send it off. The skill is launched when that flight ends,
 * and backDown then brings the button home. Meanwhile flying_ keeps the button out of hit tests
 * and out of the other buttons' movements.
 */
#include "game/battle/views/LayerSkill.h"

#include "game/battle/LayerFighter.h"
#include "game/battle/skills/ActiveSkill.h"
#include "game/battle/skills/PlayerSkills.h"
#include "game/battle/views/SkillItem.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {
namespace {

constexpr std::size_t kButtonCount = 7;
constexpr float kPanelY = 80;
constexpr float kPanelHeight = 100;
constexpr float kSideMargin = 28;
constexpr float kBottomMargin = 5;

// A neighbour of the touched button steps aside this far, overshooting a little at first.
constexpr float kRoom = 25;
constexpr float kRoomOvershoot = 3;
constexpr int kSlideTag = 1;

constexpr float kFlightSeconds = 0.4f;
constexpr Vec2 kFlight{0, 150};
constexpr float kFlownScale = 0.2f;
constexpr Vec2 kReturnFrom{0, -100};

// -1 for a button left of the other, 1 for one right of it, 0 for that button itself.
float sideOf(const SkillItem& button, const SkillItem& other) {
    return static_cast<float>(std::clamp(button.getIndex() - other.getIndex(), -1, 1));
}

// To that height over the button's home.
Action* springTo(float seconds, const SkillItem& button, float y) {
    return act::ease(Ease::SineOut, act::moveTo(seconds, button.getHome() + Vec2{0, y}));
}

} // namespace

bool LayerSkill::init() {
    setName("LayerSkill");
    panel_ = Node::create();
    panel_->setContentSize({winSize().width, kPanelHeight});
    panel_->setPosition(0, visibleOrigin().y + kPanelY);
    addChild(panel_);
    addButtons();
    enableClick();
    observe<RoleModel>();
    return true;
}

void LayerSkill::addButtons() {
    const auto skills = getActiveSkill();
    // A seventh of the room, however many skills there are: a width of 640 gives (640 - 56) / 7 =
    // 83.4, and the first button's centre is at 28 + 41.7 = 69.7.
    const float pitch = (panel_->getContentSize().width - 2 * kSideMargin) / kButtonCount;
    for (ActiveSkill* skill : skills.first(std::min(skills.size(), kButtonCount))) {
        const int index = static_cast<int>(buttons_.size());
        const Vec2 home{kSideMargin + pitch * (index + 0.5), SkillItem::kDiameter / 2 + kBottomMargin};
        SkillItem* button = buttons_.emplace_back(SkillItem::create(skill, index, home));
        button->setFinishedListener([this, id = skill->getSkillId()] { onSkillFinished(id); });
        panel_->addChild(button);
    }
}

void LayerSkill::updateSelf(const ObserverEvent& event) {
    // Has to come first: the data is read as a skill id only for this type.
    if (event.typeAs<ROLE_OBSERVE_NOTIFY_TYPE>() != ROLE_OBSERVE_NOTIFY_TYPE::CrystalSkillOpened) return;
    for (SkillItem* button : buttons_) {
        if (button->getSkill()->getSkillId() == *event.dataAs<int>()) button->setEnable(true);
    }
}

void LayerSkill::onSkillFinished(int skillId) {
    // Under a parent that is not a LayerFighter, the news is dropped.
    if (auto* fight = dynamic_cast<LayerFighter*>(getParent())) fight->onSkillFinished(skillId);
}

void LayerSkill::enableClick() {
    const auto release = [this](const Touch&) { onClickExit(); };
    addTouchListener({.swallow = true,
                      .began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = release,
                      .cancelled = release});
}

bool LayerSkill::onTouchBegan(const Touch& touch) {
    dragged_ = isVisible() ? checkHit(touch.location) : nullptr;
    if (dragged_) onClickEnter();
    return dragged_ != nullptr;
}

void LayerSkill::onTouchMoved(const Touch& touch) {
    // dragged_ is null for the rest of a touch whose button has been shot.
    if (!dragged_ || touch.delta().y >= kPanelHeight) return;
    SkillItem* touched = checkHit(touch.location);
    if (touched == dragged_)
        onClickMove(touch);
    else if (touched)
        onClickMoveEnter(touched);
}

void LayerSkill::onClickExit() {
    // After a shot there is nothing to undo here, since shoot has sent the others home itself.
    if (!std::exchange(dragged_, nullptr)) return;
    for (SkillItem* button : buttonsAtRest())
        button->onClickExit();
}

SkillItem* LayerSkill::checkHit(Vec2 world) const {
    for (SkillItem* button : buttonsAtRest()) {
        if (button->containsWorldPoint(world)) return button;
    }
    return nullptr;
}

// A new touch leaves a flying button alone: stopping its actions would lose the cast and leave it faded.
std::vector<SkillItem*> LayerSkill::buttonsAtRest() const {
    std::vector<SkillItem*> resting = buttons_;
    for (SkillItem* button : flying_)
        std::erase(resting, button);
    return resting;
}

void LayerSkill::onClickEnter() {
    dragged_->onClickEnter();
    for (SkillItem* button : buttonsAtRest()) {
        if (button == dragged_) continue;
        const Vec2 away{sideOf(*button, *dragged_), 0};
        // Going 28 out and 3 back ends 25 from the start. The tag lets the slide be stopped
        // without ending the button's other actions.
        button->runAction(act::sequence(act::moveBy(SkillItem::kSlideSeconds, away * (kRoom + kRoomOvershoot)),
                                        act::moveBy(SkillItem::kSlideSeconds, away * -kRoomOvershoot)),
                          kSlideTag);
    }
}

void LayerSkill::onClickMove(const Touch& touch) {
    for (SkillItem* button : buttonsAtRest())
        button->onClickMove(touch, *dragged_);
    // A button that is not enabled is not shot, however high it gets.
    if (dragged_->isEnabled() && dragged_->getPositionY() >= SkillItem::kShiftBaseY + SkillItem::kMaxShiftY)
        onSkillReleased();
}

void LayerSkill::onSkillReleased() {
    if (dragged_) shoot(std::exchange(dragged_, nullptr));
}

void LayerSkill::onClickMoveEnter(SkillItem* entered) {
    std::exchange(dragged_, entered)->onClickLeave();
    entered->stopAllActions();
    entered->runAction(act::scaleTo(SkillItem::kSlideSeconds, SkillItem::kTouchedScale));
    for (SkillItem* button : buttonsAtRest()) {
        // Places are counted from home, not from the present position, because an interrupted
        // slide may have stopped anywhere. The entered button has side 0 and goes home.
        const Vec2 place = button->getHome() + Vec2{sideOf(*button, *entered) * kRoom, 0};
        button->stopActionByTag(kSlideTag);
        button->runAction(act::moveTo(SkillItem::kSlideSeconds, place), kSlideTag);
    }
}

void LayerSkill::shoot(SkillItem* button) {
    // Listed first, so that buttonsAtRest below leaves this button out; the loop would otherwise
    // add a second movement to its flight.
    flying_.push_back(button);
    const auto land = [this, button] {
        doSkill(*button);
        backDown(button);
    };
    Action* flight = act::spawn(act::moveBy(kFlightSeconds, kFlight), act::scaleTo(kFlightSeconds, kFlownScale),
                                act::fadeOut(kFlightSeconds));
    // Ends movements that would add to the flight. After runAction it would stop the flight too,
    // and the cast with it.
    button->stopAllActions();
    button->runAction(act::sequence(act::ease(Ease::QuintOut, flight), act::call(land)));

    for (SkillItem* other : buttonsAtRest()) {
        // With a dip of -8 the others go to -8, then to 4, then home, in 0.2 seconds.
        const float dip = other->getCurMinShiftY();
        other->stopActionByTag(kSlideTag);
        other->runAction(act::sequence(springTo(0.08f, *other, dip), springTo(0.08f, *other, -dip / 2),
                                       act::moveTo(0.04f, other->getHome())),
                         kSlideTag);
    }
}

void LayerSkill::doSkill(const SkillItem& button) {
    button.getSkill()->launch();
}

void LayerSkill::backDown(SkillItem* button) {
    // The fade-out has ended, so the jump to full size and to 100 below home is not seen.
    button->setScale(1);
    button->setPosition(button->getHome() + kReturnFrom);
    Action* rise = act::spawn(springTo(0.16f, *button, 7), act::ease(Ease::SineOut, act::fadeIn(0.16f)));
    // The button goes 7 above home, 5 below, then home. Only then, 0.24 seconds after the cast,
    // can it be touched again.
    button->runAction(act::sequence(rise, springTo(0.04f, *button, -5), springTo(0.04f, *button, 0),
                                    act::call([this, button] { std::erase(flying_, button); })));
}

} // namespace orvane
