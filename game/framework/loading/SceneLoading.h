#pragma once

#include "game/framework/Engine.h"
#include "game/framework/data/DataManager.h"

#include <array>
#include <string>
#include <thread>

namespace orvane {

class LayerLoading;

enum STATE_LOADING_TYPE { STATE_LOCAL_DATA, STATE_SERVER_DATA, STATE_IMAGE, STATE_MUSIC };

// Stands between the role login and the main scene: loads the tables on a worker thread, warms the texture cache, hands
// the login payload to MainModel, and then replaces itself with the main scene.
// The worker only loads tables and posts its progress; all the scene's state belongs to the main thread.
class SceneLoading : public Scene {
public:
    static SceneLoading* create(std::string replyText) { return make<SceneLoading>(std::move(replyText)); }
    explicit SceneLoading(std::string replyText) : replyText_(std::move(replyText)) {}
    bool init() override;
    void onEnter() override;

private:
    using Step = void (SceneLoading::*)();

    void initData();
    void startAsyncLoading();
    void onInitLocalData(const std::stop_token& stop);
    void onInitSerData();
    void onInitImage();
    void onInitMusic();
    void onAsyncLoadedCallBack();
    void advanceProgress();
    void setLoadingBarPerFunc(float percent);
    void setState(STATE_LOADING_TYPE step, bool done);
    void checkStateFunc();
    void onEnterGame();
    // The step as a callback that does nothing once the scene is gone.
    std::function<void()> whileAlive(Step step);

    std::string replyText_;
    LayerLoading* screen_ = nullptr;
    DataManager::Tables tables_;
    int pictureCount_ = 0;
    int picturesLoaded_ = 0;
    int progress_ = 0; // tables and pictures loaded
    std::array<bool, STATE_MUSIC + 1> stepsDone_{};
    bool entering_ = false;
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>();
    std::jthread worker_; // last, so that it is joined before what it reads is destroyed
};

} // namespace orvane
