#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Immortal.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace engine {

class ActionRunner;
class Application;
class TextInput;
class TextureCache;
class TouchDispatcher;

// Runs the frame loop and the current scene, and owns the engine's services. Lives as long as the process.
// Main thread only, but for `getInstance()->getScheduler().post(...)`.
class Director {
public:
    static Director* getInstance();

    Scheduler& getScheduler() { return scheduler_; }
    ActionRunner& getActionRunner() { return *actionRunner_; }
    TouchDispatcher& getTouchDispatcher() { return *touchDispatcher_; }
    TextInput& getTextInput() { return *textInput_; }
    TextureCache& getTextureCache() { return *textureCache_; }

    View* getView() const { return view_; }
    void setView(View* view) { view_ = view; }
    // The design size, and the part of it that is on screen. Without a view both are View::kDefaultSize.
    Size getWinSize() const;
    Rect getVisibleRect() const;
    Size getVisibleSize() const { return getVisibleRect().size; }
    Vec2 getVisibleOrigin() const { return getVisibleRect().origin; }

    // Pixels of a picture per design point.
    void setContentScaleFactor(float factor) { contentScale_ = factor; }
    float getContentScaleFactor() const { return contentScale_; }
    void setAnimationInterval(float seconds) { frameInterval_ = seconds; }

    Scene* getRunningScene() const { return scene_; }
    // Shows `scene` from the end of this frame on, or at once if it is the first. With `fadeSeconds` the old scene
    // fades to black and the new one from black, and touches are ignored meanwhile.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    // Shows `scene` over the running one, which leaves the screen but keeps its timers and actions for its return.
    void pushScene(Scene* scene);
    // Ends every pushed scene and returns to the first; nothing happens when none was pushed.
    void popToRootScene();
    bool isChangingScene() const { return nextScene_ || fade_.isRunning(); }

    // Drawn and touched above every scene, and kept when the scene changes: the place of the host's own dialogs.
    Node* getOverlay();

    // While stopped, no frame runs; the time spent stopped never reaches timers or actions.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Makes `run` return after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // Launches the application and runs frames in real time until the window closes or `end` is called.
    // False when the launch failed.
    bool run(Application& application);

    // The parts of `run`, for those who drive frames by hand. One step is: actions, timers, posted work, physics, the
    // change of scene, autoreleases.
    void step(float seconds);
    // Draws the scene without showing it; `View::present` or `View::capture` follows.
    void draw();
    // Ends every scene and the overlay.
    void leaveScenes();
    // Leaves the scenes, drops all timers, actions and pictures, and closes the view; a new run may follow.
    void shutDown();

private:
    friend union Immortal<Director>;

    struct Fade {
        float duration = 0;
        float elapsed = 0;

        bool isRunning() const { return elapsed < duration; }
        bool isDarkening() const { return elapsed < duration / 2; }
    };

    Director();
    ~Director();

    void stepSceneChange(float seconds);
    void switchTo(RefPtr<Scene> scene);
    void dropCoveredScenes();

    Scheduler scheduler_;
    std::unique_ptr<ActionRunner> actionRunner_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<TextInput> textInput_;
    std::unique_ptr<TextureCache> textureCache_;
    RefPtr<View> view_;
    RefPtr<Scene> scene_;
    RefPtr<Scene> nextScene_;
    std::vector<RefPtr<Scene>> coveredScenes_; // the root first
    RefPtr<Scene> overlay_;
    Fade fade_;
    float contentScale_ = 1;
    float frameInterval_ = 1.f / 60;
    bool animating_ = true;
    bool ended_ = false;
};

} // namespace engine
