#include "host/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/FolderLock.h"
#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "game/framework/GameApplication.h"
#include "host/Activity.h"

#include <stdexcept>

namespace orvane::host {
namespace {

using namespace engine;

constexpr const char* kIcon = "Image/UI_main/Img/1.png";
constexpr Color kNightSky{9, 8, 30};

void prepareFolders(const RuntimeOptions& options) {
    Files::setSearchPaths({options.assetsDirectory});
    if (!Files::setWritablePath(options.dataDirectory + "/game"))
        throw std::runtime_error("cannot keep saves in " + options.dataDirectory);
}

// Two games would each write their own picture of the saves over the other's.
std::unique_ptr<FolderLock> claimSaves(const RuntimeOptions& options) {
    auto lock = std::make_unique<FolderLock>(Files::writablePath());
    if (lock->isHeldByAnother())
        throw std::runtime_error("the game is already running with the saves in " + options.dataDirectory +
                                 "; a second player needs another --data folder");
    return lock;
}

void openWindow(const RuntimeOptions& options) {
    // The game is laid out for one shape of screen; a window of another shape gets bars instead of losing its edges.
    View* view = View::create({.title = "Orvane",
                               .icon = kIcon,
                               .size = options.windowSize,
                               .frameShape = View::kDefaultSize,
                               .backdrop = kNightSky,
                               .offscreen = options.offscreen});
    if (!view) throw std::runtime_error("there is no display with OpenGL to open the game on");
    Director::getInstance()->setView(view);
}

} // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    Settings::install(options.settings);
    prepareFolders(options);
    savesLock_ = claimSaves(options);
    openWindow(options);
    activity_ = std::make_unique<Activity>(options.centralServer);
    application_ = std::make_unique<GameApplication>();
}

Runtime::~Runtime() {
    // Screens go first, as they still talk to the module's models while they leave.
    Director::getInstance()->leaveScenes();
    application_.reset();
    activity_.reset();
    HttpClient::shutdown();
    Audio::shutdown();
    KeyValueStore::closeShared();
    Director::getInstance()->shutDown();
}

} // namespace orvane::host
