/*
 * Carries the game from login to the main scene by completing four steps, each a flag in
 * stepsDone_. After entering, it waits for a scheduled callback, then starts a worker for the
 * tables, begins the pictures and marks music done. The worker posts its progress to the main
 * thread, and the server data is handled only after the last table. Whichever flag comes last
 * triggers onEnterGame.
 */
#include "game/framework/loading/SceneLoading.h"
#include "engine/ui/LoadingBar.h"

#include "engine/render/TextureCache.h"
#include "game/framework/loading/LayerLoading.h"
#include "game/framework/loading/ResourceLoader.h"
#include "game/framework/net/Reply.h"
#include "game/player/MainModel.h"
#include "game/player/scene/MainScene.h"

namespace orvane {

bool SceneLoading::init() {
    setName("SceneLoading");
    screen_ = LayerLoading::create();
    addChild(screen_);
    initData();
    return Scene::init();
}

void SceneLoading::initData() {
    // Filled before the worker starts. Both threads then read it without a lock, so it must not
    // change afterwards.
    tables_ = DataManager::getInstance()->getDataInfoFunc();

    ResourceLoader* loader = ResourceLoader::getInstance();
    loader->addAsyncUIRes("UIFight");
    for (const char* sheet : {"S_AllEffect", "S_MonsterAction", "S_OrvaneAction"})
        loader->addAsyncImageRes(sheet);
    // Counted after queueing, because files that do not exist are not queued and would keep the
    // picture step from completing.
    pictureCount_ = loader->getResNumFunc();
}

void SceneLoading::onEnter() {
    Scene::onEnter();
    // By the next frame the login scene has let go of its pictures.
    scheduleOnce("SceneLoading::getScheduler", [this] {
        Director::getInstance()->getTextureCache().removeUnusedTextures();
        startAsyncLoading();
    });
}

void SceneLoading::startAsyncLoading() {
    // On destruction the jthread requests a stop and joins, so the worker cannot outlive the
    // scene.
    worker_ = std::jthread([this](const std::stop_token& stop) { onInitLocalData(stop); });
    onInitImage();
    onInitMusic();
}

void SceneLoading::onInitImage() {
    // Passing true asks for a report per picture, which the progress bar and the picture count
    // rely on.
    ResourceLoader::getInstance()->startAsyncLoading(whileAlive(&SceneLoading::onAsyncLoadedCallBack), true);
}

// Music is streamed, so there is none to load.
void SceneLoading::onInitMusic() {
    setState(STATE_MUSIC, true);
}

// The worker thread's body.
void SceneLoading::onInitLocalData(const std::stop_token& stop) {
    for (const auto& [name, table] : tables_) {
        // Tested between tables, so closing the scene waits for no more than the table being
        // loaded.
        if (stop.stop_requested()) return;
        table->loadFile();
        // The worker must not touch the bar itself, so the step is posted to run on the main
        // thread.
        scheduler().post(whileAlive(&SceneLoading::advanceProgress));
    }
    scheduler().post(whileAlive(&SceneLoading::onInitSerData));
}

void SceneLoading::onInitSerData() {
    setState(STATE_LOCAL_DATA, true);
    // The tables are all loaded by now. A reply that tests false is passed over, and the step
    // still counts as done.
    if (const Reply reply{replyText_}) MainModel::getInstance()->initData(reply.data());
    setState(STATE_SERVER_DATA, true);
}

void SceneLoading::onAsyncLoadedCallBack() {
    advanceProgress();
    // With no pictures the loader still reports once, and 1 >= 0 completes the step.
    if (++picturesLoaded_ >= pictureCount_) setState(STATE_IMAGE, true);
}

void SceneLoading::advanceProgress() {
    const int totalSteps = pictureCount_ + static_cast<int>(tables_.size());
    // With 10 pictures and 40 tables there are 50 steps, so the 25th fills half the bar.
    setLoadingBarPerFunc(LoadingBar::kFull * ++progress_ / totalSteps);
}

void SceneLoading::setLoadingBarPerFunc(float percent) {
    screen_->setPercent(percent);
}

void SceneLoading::setState(STATE_LOADING_TYPE step, bool done) {
    stepsDone_[step] = done;
    checkStateFunc();
}

void SceneLoading::checkStateFunc() {
    // The exchange runs only when all flags are set and lets the first such call through, so the
    // main scene is requested once.
    if (std::ranges::all_of(stepsDone_, std::identity()) && !std::exchange(entering_, true)) onEnterGame();
}

// The full bar gets a frame on screen before the main scene is built.
void SceneLoading::onEnterGame() {
    setLoadingBarPerFunc(LoadingBar::kFull);
    scheduleOnce("SceneLoading::enterGame", [] {
        if (Scene* mainScene = MainScene::createWithPhysics()) Director::getInstance()->replaceScene(mainScene);
    });
}

std::function<void()> SceneLoading::whileAlive(Step step) {
    // The callback holds only a weak pointer, so alive_ remains the sole owner and expires with
    // the scene. The raw this is used only after that test.
    return [this, step, alive = std::weak_ptr(alive_)] {
        if (!alive.expired()) (this->*step)();
    };
}

} // namespace orvane
