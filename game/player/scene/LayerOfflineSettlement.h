#pragma once

#include "game/framework/Engine.h"

namespace orvane {

struct tagOfflineSettlement;

// Tells the player, once per login, what was earned while they were away; any tap closes it. Without earnings it
// shows nothing and leaves by itself. The main scene owns it.
class LayerOfflineSettlement : public Layer {
public:
    static LayerOfflineSettlement* create() { return make<LayerOfflineSettlement>(); }
    bool init() override;

    // Closes the window.
    void judgeGuideFunc();

private:
    void show(const tagOfflineSettlement& earnings);
};

} // namespace orvane
