#pragma once

namespace engine {

// What a game implements to be run. The host owns the one instance and hands it to `Director::run`.
class Application {
public:
    virtual ~Application() = default;

    // Sets up the view and runs the first scene; false ends the program.
    virtual bool onLaunch() = 0;
    // The window was minimised, and restored.
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace engine
