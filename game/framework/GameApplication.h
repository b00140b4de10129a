#pragma once

#include "engine/core/Application.h"

namespace orvane {

// The module's application object: sets up the view and starts the scene chain. The host owns it, installs the
// Settings before launching it, and destroys it after the director has shut down.
class GameApplication : public engine::Application {
public:
    // Destroys every singleton, which ends the module's threads and timers.
    ~GameApplication() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

} // namespace orvane
