#pragma once

#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

class AreaDuiShou;

// The arena's main screen: the three best players, four opponents and the player's own standing. The HUD owns it, and
// it owns the ranking, store and reward screens.
class AreaLayer : public TransLayer, public Observer {
public:
    static AreaLayer* create() { return make<AreaLayer>(); }
    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void initUI();
    void updateUIFromData();
    void showTopThree();
    void showOpponents();
    void showOwnStanding();
    void initCTimesShow();

    void onFreshCall();
    void onCountCall() { setRefreshLock(refreshLock_ - 1); }
    void setRefreshLock(int seconds);

    Widget* root_ = nullptr;
    std::vector<AreaDuiShou*> opponents_;
    int refreshLock_ = 0; // seconds left
};

} // namespace orvane
