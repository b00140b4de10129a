#pragma once

#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

// The reward of the first payment, with the way to recharge or the button that takes it. An overlay of the HUD.
class LayerFirstCharge final : public TransLayer, public Observer {
public:
    static LayerFirstCharge* create() { return make<LayerFirstCharge>(); }
    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    enum class FC_BTN_TAG { Close, Recharge, TakeReward };

    void initUI();
    void btnClick(FC_BTN_TAG tag);
    void updateFromData();
    void showTakenReward();
};

} // namespace orvane
