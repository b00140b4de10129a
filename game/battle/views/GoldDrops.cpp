/*
 * Shows dropped coins and flies them to the HUD, either those near a tap or all of them, one per
 * frame. coins_ lists just the coins still lying: a coin leaves it as its flight starts, so it is
 * not collected twice, and its node removes itself when the flight ends.
 */
#include "game/battle/views/GoldDrops.h"

#include "game/framework/ui/Armatures.h"
#include "game/framework/utils/SoundUtils.h"
#include "game/player/scene/MainScene.h"

namespace orvane {
namespace {

constexpr const char* kCollectKey = "LayerFighter::collectAllGold";
constexpr float kReach = 100;
constexpr float kFlightSeconds = 0.9f;
constexpr float kFlightGlobalZ = 999;
constexpr Vec2 kTargetOffset{75, 0};
constexpr float kArcRadius = 248.91585f;
constexpr float kArcDegrees = 40;

bool isWithinReach(Armature& coin, Vec2 world) {
    const Node* picture = coin.getBoneDisplay("Layer1");
    if (!picture) return false;
    const Size size = picture->getContentSize();
    // The area is in the picture's own space: a picture of 40 by 40 is reached from -100 to 140 on
    // both axes.
    const Rect area{-kReach, -kReach, size.width + 2 * kReach, size.height + 2 * kReach};
    return area.contains(picture->convertToNodeSpace(world));
}

// A curve that swings out to one side of the straight way.
Action* arcFlight(Vec2 start, Vec2 end) {
    const Vec2 way = end - start;
    // A vertical way would divide by 0.
    const float slope = way.x == 0 ? toRadians(90) : std::atan(way.y / way.x);
    const float angle = slope + toRadians(kArcDegrees);
    const Vec2 bend = start + Vec2{std::cos(angle), std::sin(angle)} * kArcRadius;
    // From (0, 0) to (300, 0) the bend is near (191, 160), so the control points are near (95, 80)
    // and (245, 80).
    return act::ease(Ease::QuartIn, act::bezierTo(kFlightSeconds, (start + bend) / 2, (bend + end) / 2, end));
}

} // namespace

void GoldDrops::playDropGold(Vec2 position) {
    Armature* coin = addArmature(this, "Ani_Brevik_jinbidiaoluo", position);
    coin->play("1", Armature::Once);
    coins_.push_back(coin);
}

void GoldDrops::checkHitGold(Vec2 world) {
    // erase_if applies the predicate once per coin, so a coin within reach starts one flight.
    std::erase_if(coins_, [this, world](Armature* coin) {
        const bool reached = isWithinReach(*coin, world);
        if (reached) collectSingleGold(coin);
        return reached;
    });
}

void GoldDrops::collectAllGold(bool start) {
    if (!start) return unschedule(kCollectKey);
    if (!coins_.empty()) SoundUtils::playSoundEffect("get_gold");
    schedule(kCollectKey, [this] { updateCollectGoldPerFrame(); });
}

void GoldDrops::updateCollectGoldPerFrame() {
    if (coins_.empty()) return collectAllGold(false);
    collectSingleGold(coins_.front());
    coins_.pop_front();
}

void GoldDrops::collectSingleGold(Armature* coin) {
    coin->play("2", Armature::Once);
    coin->setGlobalZOrder(kFlightGlobalZ);
    coin->runAction(act::sequence(arcFlight(coin->getPosition(), flightTarget()), act::removeSelf()));
}

Vec2 GoldDrops::flightTarget() const {
    const MainScene* scene = MainScene::running();
    // Without a running scene the coins fly to (75, 0) in this node's space.
    return (scene ? convertToNodeSpace(scene->getCoinImgWPos()) : Vec2{}) + kTargetOffset;
}

} // namespace orvane
