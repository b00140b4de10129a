/*
 * Assembles the main scene, starts its first fight and hides the interface for the length of an
 * arena fight. Scenery, chat, HUD and fight layer are all created before the fight begins, so the
 * HUD is already observing when the fight's models report. enterPvp and exitPvp work as a pair
 * around showInterface, and leaving also tells the fight layer that the settlement is confirmed.
 */
#include "game/player/scene/MainScene.h"

#include "game/battle/FightController.h"
#include "game/battle/LayerFighter.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/utils/SoundUtils.h"
#include "game/framework/utils/UnitBase.h"
#include "game/player/scene/BackgroundLayers.h"
#include "game/player/scene/BgManager.h"
#include "game/player/scene/LayerOfflineSettlement.h"
#include "game/player/scene/MainInfoLayer.h"
#include "game/social/chat/LayerChat.h"

namespace orvane {
namespace {

// The values run 0, 1, 2 and then 9, which puts the offline window above scenery, fight and
// interface.
enum Depth { kBackgroundZ, kFieldZ, kInterfaceZ, kOfflineWindowZ = 9 };

constexpr Vec2 kSideDecorationAt{28, 505};

// Applies the state to the node and then to each child in turn, so the whole subtree is reached,
// however deep.
void setTreePaused(Node* node, bool paused) {
    if (paused)
        node->pause();
    else
        node->resume();
    for (Node* child : node->getDrawOrder())
        setTreePaused(child, paused);
}

} // namespace

// Runs after the scene base and its node tree are gone, so nothing in here may touch a node.
PlayerStateOwner::~PlayerStateOwner() {
    UnitBase::destroyInstance();
    destroyPlayerSingletons();
}

// The cast gives null both for no scene and for another kind of scene. The isRunning check also
// rejects a main scene that is not active.
MainScene* MainScene::running() {
    auto* scene = dynamic_cast<MainScene*>(runningScene());
    return scene && scene->isRunning() ? scene : nullptr;
}

bool MainScene::initWithPhysics() {
    setName("MainScene");
    addChild(FloorLayer::create(), kBackgroundZ);
    addChild(BackLayer::create(), kBackgroundZ);
    addChild(StageLayer::create(), kFieldZ);
    addSideDecorations();

    chat_ = LayerChat::create();
    addChild(chat_, kInterfaceZ);
    hud_ = MainInfoLayer::create();
    addChild(hud_, kInterfaceZ);

    fighter_ = LayerFighter::create();
    if (!hud_ || !fighter_) return false;
    // The fight layer needs the physics world before startFirstFight, which may put fighters to
    // work at once.
    fighter_->setPhysicsWorld(getPhysicsWorld());
    addChild(fighter_, kFieldZ);

    startFirstFight();
    return true;
}

// The right piece mirrors the left margin: with a visible origin of 0 and a width of 640 it stands
// at x 612, anchored by its right corner.
void MainScene::addSideDecorations() {
    const float right = visibleOrigin().x + visibleSize().width;
    addScenery(this, "map_left_objects01", anchor::kBottomLeft, kSideDecorationAt, kFieldZ);
    addScenery(this, "map_left_objects02", anchor::kBottomRight, {right - kSideDecorationAt.x, kSideDecorationAt.y},
               kFieldZ);
}

// Without a wave the player gets the error message and no offline settlement. With any other
// result the settlement window opens over the fight.
void MainScene::startFirstFight() {
    if (FightController::getInstance()->handleFight(FIGHT_TYPE::Normal) == FIGHT_BEGIN_RESULT::NoWave) {
        // A message box opens on the running scene, which this is not yet.
        scheduleOnce("MainScene::initWithPhysics - error", [] { CustomPop::show("初始化关卡失败"); });
        return;
    }
    LayerOfflineSettlement* earnings = LayerOfflineSettlement::create();
    earnings->setPosition(visibleOrigin());
    addChild(earnings, kOfflineWindowZ);
}

void MainScene::onEnter() {
    PhysicsScene::onEnter();
    SoundUtils::playSoundMusic("bgm");
}

Vec2 MainScene::getCoinImgWPos() const {
    return hud_->getCoinImgWPos();
}

void MainScene::shakeScreen() {
    BgManager::getInstance()->shakeScreen();
}

void MainScene::enterPvp() {
    showInterface(false);
}

void MainScene::exitPvp() {
    showInterface(true);
    fighter_->onSettlementConfirmed();
}

// The HUD is paused as well as hidden, while the chat is only hidden.
void MainScene::showInterface(bool shown) {
    chat_->setVisible(shown);
    hud_->setVisible(shown);
    setTreePaused(hud_, !shown);
}

} // namespace orvane
