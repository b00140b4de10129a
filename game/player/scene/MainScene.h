#pragma once

#include "engine/physics/PhysicsScene.h"
#include "game/framework/Engine.h"

namespace orvane {

class LayerChat;
class LayerFighter;
class MainInfoLayer;

// Forgets all that belongs to the logged-in player when it is destroyed. As the main scene's first base it is
// destroyed last, after the scene's children, which use those models to their end.
class PlayerStateOwner {
protected:
    ~PlayerStateOwner();
};

// The one scene of the game, from the end of loading until logout: scenery, fight, chat and HUD. Every other screen
// opens over it.
class MainScene final : private PlayerStateOwner, public PhysicsScene {
public:
    static MainScene* createWithPhysics() { return make<MainScene>(); }
    // The running scene if it is the main one, else null.
    static MainScene* running();

    bool init() override { return initWithPhysics(); }
    void onEnter() override;

    MainInfoLayer* getMainInfoLayer() const { return hud_; }
    // Where collected gold flies to.
    Vec2 getCoinImgWPos() const;
    static void shakeScreen();

    // An arena fight has the screen to itself; the waves go on when it is left.
    void enterPvp();
    void exitPvp();

private:
    bool initWithPhysics();
    void addSideDecorations();
    void startFirstFight();
    void showInterface(bool shown);

    LayerChat* chat_ = nullptr;
    MainInfoLayer* hud_ = nullptr;
    LayerFighter* fighter_ = nullptr;
};

} // namespace orvane
