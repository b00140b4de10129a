#pragma once

#include "engine/scene/Scene.h"

namespace orvane {

// The game's first scene.
class SceneLogo : public engine::Scene {
public:
    static SceneLogo* create() { return engine::make<SceneLogo>(); }
    bool init() override;
};

// Shows the logo for a moment, then fades into the login scene.
class LayerLogo : public engine::Layer {
public:
    static LayerLogo* create() { return engine::make<LayerLogo>(); }
    bool init() override;

private:
    void finish();
};

} // namespace orvane
