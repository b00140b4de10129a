#pragma once

#include "game/framework/Engine.h"

#include <string>

// The three layers of scenery behind the fight. The main scene owns them; each registers with BgManager.
namespace orvane {

// The sky.
class BackLayer : public Layer {
public:
    static BackLayer* create() { return make<BackLayer>(); }
    bool init() override;
};

// The dais on which the heroes stand.
class StageLayer : public Layer {
public:
    static StageLayer* create() { return make<StageLayer>(); }
    bool init() override;
};

// The ground on which the monsters walk.
class FloorLayer : public Layer {
public:
    static FloorLayer* create() { return make<FloorLayer>(); }
    bool init() override;
};

// Adds a picture of the backgrounds' folder.
void addScenery(Node* parent, const std::string& name, Vec2 anchorPoint, Vec2 position, int z = 0);

} // namespace orvane
