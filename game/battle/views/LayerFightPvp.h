#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/ValueUnit.h"

namespace orvane {

// The display of an arena fight: the clock, and the player's damage racing the defender's, which grows evenly up to the
// recorded figure. Owned by the fight layer until the player leaves the result.
class LayerFightPvp : public Layer {
public:
    static LayerFightPvp* create() { return make<LayerFightPvp>(); }
    LayerFightPvp();
    bool init() override;

    // Also runs the arena's clock, which ends the fight when it runs out.
    void updateTime(float seconds, const ValueUnit& ownDamage);

private:
    struct Side {
        Text* rate = nullptr;
        Text* damage = nullptr;
        Text* share = nullptr;
    };

    Text* label(std::string_view name, std::string_view text);
    void showRace(const ValueUnit& ownDamage);

    Side own_;
    Side defender_;
    Text* countDown_ = nullptr;
    LoadingBar* ownBar_ = nullptr;
    float totalTime_;
    ValueUnit defenderRate_;
    float elapsed_ = 0;
    float lastShown_ = 0;
};

} // namespace orvane
