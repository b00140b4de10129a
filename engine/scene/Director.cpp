/*
 * Runs the frame loop: `run` launches the application, then handles window events, steps, draws
 * and presents until the director has ended. A step gives the same seconds to actions, timers and
 * physics before it moves a change of scene along. `replaceScene` mostly just notes the next scene
 * and the fade, and `stepSceneChange` switches later, so callbacks of the old scene are done by
 * then. Scenes under a pushed one wait in `coveredScenes_`, and being in that list is what spares
 * them the cleanup.
 */
#include "engine/scene/Director.h"

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/TextInput.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/WindowEvents.h"

#include <chrono>
#include <limits>
#include <thread>

namespace engine {
namespace {

// A longer stall is not made up for, so that nothing jumps across the screen.
constexpr float kLongestFrameSeconds = 0.25f;

// Measures the time between frames and sleeps away what is left of each.
class FramePacer {
public:
    float beginFrame() {
        const TimePoint now = std::chrono::steady_clock::now();
        // After a stall of 2 s the frame still reports 0.25 s.
        return std::min(Seconds(now - std::exchange(frameBegan_, now)).count(), kLongestFrameSeconds);
    }

    void endFrame(float interval) {
        // With an interval of 20 ms and a deadline at 100, the next is 120 even if the sleep
        // lasted until 103. If the frame began at 180, the deadline is 180, already past, and
        // there is no sleep.
        const auto length = std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(interval));
        // Deadlines follow each other, so a sleep that ran over is made good; a frame that is very late starts afresh.
        deadline_ = std::max(deadline_ + length, frameBegan_);
        std::this_thread::sleep_until(deadline_);
    }

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Seconds = std::chrono::duration<float>;

    // Must be declared before `deadline_`, which is initialized from it.
    TimePoint frameBegan_ = std::chrono::steady_clock::now();
    TimePoint deadline_ = frameBegan_;
};

void leave(Node* root) {
    if (!root) return;
    root->onExit();
    root->cleanup();
}

} // namespace

Director* Director::getInstance() {
    static Immortal<Director> director;
    return &director.value;
}

Director::Director()
    : actionRunner_(std::make_unique<ActionRunner>()), touchDispatcher_(std::make_unique<TouchDispatcher>()),
      textInput_(std::make_unique<TextInput>()), textureCache_(std::make_unique<TextureCache>()) {}

// Defined here because the header only declares the services, and `unique_ptr` needs the whole
// types to delete them.
Director::~Director() = default;

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : View::kDefaultSize;
}

Rect Director::getVisibleRect() const {
    return view_ ? view_->getVisibleRect() : Rect{{}, View::kDefaultSize};
}

Node* Director::getOverlay() {
    if (!overlay_) {
        overlay_ = Scene::create();
        overlay_->setGlobalZOrder(std::numeric_limits<float>::max());
        // The overlay takes no part in scene changes, so it gets both entering calls at once.
        overlay_->onEnter();
        overlay_->onEnterTransitionDidFinish();
    }
    return overlay_;
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) return;
    nextScene_ = scene;
    fade_ = {.duration = fadeSeconds};
    // Without a fade, a step of 0 switches right here.
    if (!scene_) stepSceneChange(0);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // A scene still waiting to be shown counts as the top one. It must be saved before
    // `replaceScene` overwrites it.
    if (Scene* top = nextScene_ ? nextScene_ : scene_) coveredScenes_.emplace_back(top);
    replaceScene(scene);
}

void Director::popToRootScene() {
    if (coveredScenes_.empty()) return;
    // This comes first, so that the root is `nextScene_` and is spared when the covered scenes are
    // dropped.
    replaceScene(coveredScenes_.front());
    dropCoveredScenes();
}

void Director::dropCoveredScenes() {
    // The list is emptied before any cleanup runs. The scene on screen is skipped, as `switchTo`
    // will leave it.
    for (Scene* scene : std::exchange(coveredScenes_, {}))
        if (scene != nextScene_ && scene != scene_) scene->cleanup();
}

bool Director::run(Application& application) {
    if (!application.onLaunch() || !view_) return false;

    WindowEvents events(*this, application);
    FramePacer pacer;
    while (!ended_) {
        if (!animating_) {
            WindowEvents::await();
            // A new pacer keeps the time spent waiting out of the next frame.
            pacer = {};
        }
        events.handlePending();
        if (!animating_) continue;
        step(pacer.beginFrame());
        draw();
        view_->present();
        pacer.endFrame(frameInterval_);
    }
    return true;
}

void Director::step(float seconds) {
    if (!animating_) return;
    actionRunner_->step(seconds);
    scheduler_.step(seconds);
    if (scene_) scene_->stepPhysics(seconds);
    stepSceneChange(seconds);
    Ref::drainAutoreleased();
    getTextureCache().age(seconds);
}

void Director::stepSceneChange(float seconds) {
    if (!isChangingScene()) return;
    touchDispatcher_->cancel();
    fade_.elapsed += seconds;
    // With a fade of 1 s the switch comes at the first step from 0.5 s on, when the screen is
    // darkest. `nextScene_` is cleared first, so the entering scene may itself ask for another.
    if (nextScene_ && !fade_.isDarkening()) switchTo(std::exchange(nextScene_, nullptr));
    if (!isChangingScene()) scene_->onEnterTransitionDidFinish();
}

void Director::switchTo(RefPtr<Scene> scene) {
    if (scene == scene_) return;
    // A covered scene only exits and keeps its actions and timers; any other is also cleaned up.
    if (std::ranges::count(coveredScenes_, scene_.get(), &RefPtr<Scene>::get) > 0)
        scene_->onExit();
    else
        leave(scene_);
    // The old scene is gone, destructor and all, before the new one enters.
    scene_ = std::move(scene);
    if (scene_) scene_->onEnter();
}

void Director::draw() {
    if (!view_) return;
    Renderer& renderer = view_->beginFrame();
    if (scene_) scene_->visit(renderer, {});
    if (overlay_) overlay_->visit(renderer, {});
    if (fade_.isRunning()) {
        // Rises from 0 to 1 at half time and falls again: 0.5 at a quarter and at three quarters
        // of the fade.
        const float darkness = 1 - std::abs(2 * fade_.elapsed / fade_.duration - 1);
        renderer.fillRect(getVisibleRect(), {}, {colors::kBlack, static_cast<std::uint8_t>(darkness * kOpaque)});
    }
    renderer.endFrame();
}

void Director::leaveScenes() {
    touchDispatcher_->cancel();
    nextScene_.reset();
    fade_ = {};
    // With nothing pending and the list emptied, `switchTo` cleans up the last scene in full
    // instead of treating it as covered.
    dropCoveredScenes();
    switchTo(nullptr);
    leave(overlay_);
    overlay_.reset();
    // Stopped actions still hold what their callbacks captured.
    actionRunner_->step(0);
    Ref::drainAutoreleased();
}

void Director::shutDown() {
    leaveScenes();
    scheduler_.clear();
    Ref::drainAutoreleased();
    textureCache_ = std::make_unique<TextureCache>();
    view_.reset();
    // Without these resets a later `run` would return without a frame.
    animating_ = true;
    ended_ = false;
}

} // namespace engine
