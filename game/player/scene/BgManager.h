#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/Singleton.h"

#include <map>

namespace orvane {

enum class enBG_TYPE { Back, Stage, Floor };

// Knows the main scene's background layers, so that the battle can shake them. Ends with that scene, at logout.
class BgManager : public PlayerSingleton<BgManager> {
public:
    static void destoryInstance() { destroyInstance(); }

    void registerBgLayer(enBG_TYPE type, Layer* layer);
    Layer* getBgLayer(enBG_TYPE type) const;
    // Dropped while a shake is running.
    void shakeScreen();

private:
    std::map<enBG_TYPE, Layer*> layers_;
    int layersShaking_ = 0;
};

} // namespace orvane
