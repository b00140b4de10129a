#pragma once

#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

// The settings panel, opened from the HUD: the player's portrait and name, the sound switches, gift codes and logout.
// Its dialogs are its children.
class LayerSetting : public TransLayer, public Observer {
public:
    static LayerSetting* create() { return make<LayerSetting>(); }

    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void initUI();
    void initInfo();
    void showPlayer();
    void showSwitches();
    void toggleMusic();
    void toggleEffects();
    void logOut();

    Node* root_ = nullptr;
};

} // namespace orvane
