#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/Observer.h"

#include <array>
#include <string>

// The three layers of scenery behind the fight. The main scene owns them; each registers with BgManager.
namespace orvane {

enum class DAY_PERIOD_TYPE;
enum class enBG_TYPE;

// Scenery that follows the time of day.
class SceneryLayer : public Layer, public Observer {
public:
    void updateSelf(const ObserverEvent& event) override;

protected:
    // For a layer that has its pictures: shows the present hour, and from then on every change.
    void joinScene(enBG_TYPE type);
    // Lights the pictures, unless the layer has a way of its own.
    virtual void showPeriod(DAY_PERIOD_TYPE period, float seconds);

private:
    DAY_PERIOD_TYPE period_{};
};

// The sky, of which each time of day has its own picture.
class BackLayer : public SceneryLayer {
public:
    static BackLayer* create() { return make<BackLayer>(); }
    bool init() override;

private:
    void showPeriod(DAY_PERIOD_TYPE period, float seconds) override;

    std::array<Sprite*, 4> skies_{};
    int topZ_ = 0;
};

// The dais on which the heroes stand.
class StageLayer : public SceneryLayer {
public:
    static StageLayer* create() { return make<StageLayer>(); }
    bool init() override;
};

// The ground on which the monsters walk.
class FloorLayer : public SceneryLayer {
public:
    static FloorLayer* create() { return make<FloorLayer>(); }
    bool init() override;
};

// Adds a picture of the backgrounds' folder.
Sprite* addScenery(Node* parent, const std::string& name, Vec2 anchorPoint, Vec2 position, int z = 0);

} // namespace orvane
