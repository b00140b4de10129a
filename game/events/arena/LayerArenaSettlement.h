#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/TextStyle.h"
#include "game/framework/utils/ValueUnit.h"

namespace orvane {

// The result of an arena fight: both sides' cards and the rewards. The fight layer owns it; any tap closes it and
// ends the arena's hold on the scene.
class LayerArenaSettlement : public ColorLayer {
public:
    static LayerArenaSettlement* create(bool won, ValueUnit damage) { return make<LayerArenaSettlement>(won, damage); }
    LayerArenaSettlement(bool won, ValueUnit damage) : won_(won), damage_(damage) {}
    bool init() override;
    void onEnter() override;

private:
    // The number in the names of a card's widgets.
    enum Side { kPlayer = 1, kOpponent };

    void updateFromData();
    void fillCard(Side side, int skinId, const ValueUnit& damage, int rank, Outline rankOutline);
    void addReward();
    void playResultAnimation();
    void onTouchEnded();

    bool won_;
    ValueUnit damage_;
};

} // namespace orvane
