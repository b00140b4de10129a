#pragma once

#include "engine/core/Geometry.h"
#include "game/framework/data/Settings.h"

#include <memory>
#include <string>

namespace engine {
class Application;
class FolderLock;
} // namespace engine

namespace orvane::host {

class Activity;

struct RuntimeOptions {
    Settings settings;
    std::string centralServer; // when given, it goes before every other source of the address
    std::string assetsDirectory;
    std::string dataDirectory; // the game keeps its files in game/ below it
    engine::Size windowSize;   // empty: as large as fits the display
    bool offscreen = false;
};

// All that one run of the game stands on: its folders, its window, the host's services and the module's application
// object, ready to be launched. Destroying it takes everything down again, so that another run can follow.
class Runtime {
public:
    // Throws std::runtime_error with one line for the player when it cannot start.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    engine::Application& getApplication() { return *application_; }

private:
    std::unique_ptr<engine::FolderLock> savesLock_;
    std::unique_ptr<Activity> activity_;
    std::unique_ptr<engine::Application> application_;
};

} // namespace orvane::host
