#pragma once

#include "game/framework/Engine.h"

#include <deque>

namespace engine {
class Armature;
}

namespace orvane {

// The coins on the monster field, whose child it is and whose space it shares. They are only for show: the gold itself
// comes with the settlement.
class GoldDrops : public Node {
public:
    static GoldDrops* create() { return make<GoldDrops>(); }

    void playDropGold(Vec2 position);
    // Sends every coin near a tap to the HUD.
    void checkHitGold(Vec2 world);
    // Starts or stops sending them all, one per frame.
    void collectAllGold(bool start);

    // Those that lie on the field, oldest first.
    const std::deque<Armature*>& getCoins() const { return coins_; }

private:
    void updateCollectGoldPerFrame();
    void collectSingleGold(Armature* coin);
    Vec2 flightTarget() const;

    std::deque<Armature*> coins_;
};

} // namespace orvane
