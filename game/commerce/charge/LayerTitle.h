#pragma once

#include "game/commerce/CommerceWidgets.h"
#include "game/framework/ui/TransLayer.h"

namespace orvane {

// Where the recharge or VIP screen was opened: its back button returns to the shop, or only closes.
enum class CHARGE_LAYER_OPEN_TYPE { Shop, Elsewhere };

// The base of the recharge and VIP screens: the bar with the player's VIP progress, the way back, and the button that
// swaps the one screen for the other.
class LayerTitle : public TransLayer {
public:
    void onEnter() override;

protected:
    explicit LayerTitle(CHARGE_LAYER_OPEN_TYPE openType) : openType_(openType) {}

    void initTitleUI(Node* title);
    void updateTitle();
    virtual void btnJumClick() = 0;
    CHARGE_LAYER_OPEN_TYPE getOpenType() const { return openType_; }

private:
    void goBack();

    CHARGE_LAYER_OPEN_TYPE openType_;
    Node* title_ = nullptr;
    DiamondPurse purse_;
};

} // namespace orvane
