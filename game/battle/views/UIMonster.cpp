/*
 * Ties a monster's figure to a physics body and to the life of its model. The movement between two
 * calls of fixMoveDirection decides which way the figure faces and which walk it plays, while
 * onAttacked chooses between dying and flinching. The ends of those animations carry the state on:
 * a flinch gives the body its velocity back and walks again, and a death clears living_, which
 * lets the field remove the view.
 */
#include "game/battle/views/UIMonster.h"

#include "engine/physics/PhysicsBody.h"
#include "game/battle/skills/AbstractSkill.h"
#include "game/framework/Screen.h"
#include "game/framework/utils/RandomGen.h"
#include "game/player/scene/MainScene.h"

namespace orvane {
namespace {

constexpr Size kViewSize{100, 150};
constexpr Size kBodySize{80, 70};
constexpr Vec2 kBodyOffset{0, -40};
constexpr int kNumbersZ = 3;
constexpr int kGaugeZ = 4;
constexpr float kMirrored = 180;

constexpr TextStyle kNumber{font::Title, 42, {0, 114, 255}, Outline{colors::kWhite}};
constexpr TextStyle kCriticalNumber{font::Title, 60, colors::kWhite, Outline{colors::kBlack}};
constexpr float kNumberStartY = 10;
constexpr float kNumberScatter = 5;
constexpr float kNumberSeconds = 0.8f;
constexpr Vec2 kNumberRise{0, 120};
constexpr float kNumberEndScale = 0.7f;

bool isTap(const AbstractSkill& skill) {
    return skill.getSkillType() == AbstractSkill::SKILL_TYPE::Click;
}

bool isAutomaticTap(const AbstractSkill& skill) {
    return skill.getSkillType() == AbstractSkill::SKILL_TYPE::Auto;
}

} // namespace

UIMonster::UIMonster(Monster* monster) : monster_(monster) {
    // Set before addActor, which reads the size to stand the figure at the middle of the lower
    // edge.
    setContentSize(kViewSize);
    addActor(ROLE_TYPE::Monster, monster->getTemplateId());
    body_ = PhysicsBody::createBox(kBodySize, kBodyOffset);
    addProtectedChild(body_);

    const Vec2 overHead{kViewSize.width / 2, actor_->getDeclaredHeight()};
    addGauge(overHead);
    numbers_ = Node::create();
    numbers_->setPosition(overHead);
    addChild(numbers_, kNumbersZ);
    walk();
}

void UIMonster::addGauge(Vec2 position) {
    ImageView* track = ImageView::create("Image/UI_Fight/img_tiao_xuecao_2.png");
    track->setPosition(position);
    addChild(track, kGaugeZ);
    gauge_ = addCentered(track, LoadingBar::create("Image/UI_Fight/img_tiao_xuecao_1.png"));
    gauge_->setPercent(0);
}

void UIMonster::setMonsterId(int id) {
    monsterId_ = id;
    setName(std::to_string(id));
}

float UIMonster::getDamagePercent() const {
    return gauge_->getPercent();
}

void UIMonster::onAttacked(const AbstractSkill& skill, const HarmParam& hit) {
    // Life is read from the model, so the damage must have been taken off before this call. A
    // killing tap plays the death and no flinch.
    if (!monster_->isAlive())
        die();
    else if (isTap(skill))
        flinch();
    gauge_->setPercent(monster_->getCurHP() / monster_->getMaxHP() * LoadingBar::kFull);
    if (isTap(skill) || isAutomaticTap(skill)) showNumber(hit);
}

void UIMonster::die() {
    playAction("dead", false)->onComplete = [this] { onDead(); };
}

void UIMonster::walk() {
    playAction(isWalkingUp() ? "walk_back" : "walk_front", true);
}

void UIMonster::flinch() {
    // A second tap during a flinch finds the body already stopped. Saving that zero would leave
    // the monster standing for good, so the first velocity is kept.
    if (heldVelocity_.isZero()) heldVelocity_ = body_->getVelocity();
    body_->setVelocity({});
    flinching_ = true;
    playAction(isWalkingUp() ? "hit_back" : "hit_front", false)->onComplete = [this] { onAttackedEnd(); };
}

void UIMonster::onAttackedEnd() {
    flinching_ = false;
    // Emptying the held velocity lets the next flinch save a new one.
    body_->setVelocity(std::exchange(heldVelocity_, {}));
    walk();
}

void UIMonster::placeAt(Vec2 position) {
    setPosition(position);
    // Without this, the next fixMoveDirection would take the jump to the new place for a step and
    // turn the figure by it.
    lastPosition_ = position;
}

void UIMonster::fixMoveDirection() {
    const Vec2 delta = getPosition() - std::exchange(lastPosition_, getPosition());
    if (delta.isZero()) return;
    // The product is negative when the vertical direction flips: 2 after -1.5 gives -3. Sideways
    // changes need no new animation, only the mirroring below.
    const bool turned = delta.y * direction_.y < 0;
    direction_ = delta;
    // A push from a neighbour must not cut a flinch short: only its end gives the held velocity back.
    if (turned && !flinching_) walk();
    // The unturned figure serves for moving left; moving right, or straight up or down, turns it
    // about its upright axis.
    actor_->setRotationSkewY(delta.x >= 0 ? kMirrored : 0);
}

void UIMonster::showNumber(const HarmParam& hit) {
    const bool alone = numbers_->getChildren().empty();
    // A number that joins others still rising is shifted by up to 5 to either side, so that they
    // do not cover each other exactly.
    const float x = alone ? 0 : RandomGen::getInstance()->RandomFloat(-kNumberScatter, kNumberScatter);
    Text* number = createText(hit.damage.toString(true), hit.critical ? kCriticalNumber : kNumber);
    number->setPosition(x, kNumberStartY);
    numbers_->addChild(number);
    number->runAction(
        act::sequence(act::spawn(act::moveBy(kNumberSeconds, kNumberRise),
                                 act::scaleTo(kNumberSeconds, kNumberEndScale), act::fadeOut(kNumberSeconds)),
                      act::removeSelf()));
    if (hit.critical) MainScene::shakeScreen();
}

} // namespace orvane
