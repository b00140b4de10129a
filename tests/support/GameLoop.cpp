/*
 * Runs the real game inside the test's own process and moves it one frame at a time. stepFrame()
 * moves the clocks, lets texture decoding finish, steps the director and then hands over to
 * settle(), which keeps polling with steps of zero length while the game loads or the network owes
 * a reply. Waiting therefore costs real time but no game time. replyOverdue_ carries the outcome
 * of one wait over to the next frame.
 */
#include "tests/support/GameLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/io/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/framework/net/SocketCommunicator.h"
#include "game/framework/utils/Installation.h"
#include "host/Runtime.h"
#include "tests/support/TestServer.h"

#include <csignal>
#include <thread>

namespace orvane::test {
namespace {

using namespace std::chrono_literals;
using engine::Director;

// Real times: how long an idle server may still owe a reply, and how long anything may take at all.
constexpr auto kReplyPatience = 4s;
constexpr auto kUtmostPatience = 60s;
constexpr auto kPollInterval = 100us;

bool awaitsNetwork() {
    return !engine::HttpClient::idle() ||
           (SocketCommunicator::hasInstance() && SocketCommunicator::getInstance()->isBusy());
}

bool isLoading() {
    const engine::Scene* scene = Director::getInstance()->getRunningScene();
    return scene && scene->getName() == "SceneLoading" && !Director::getInstance()->isChangingScene();
}

} // namespace

GameLoop::GameLoop(TestServer& server) : server_(server) {}

GameLoop::~GameLoop() = default;

void GameLoop::launch(engine::Size window) {
    // The old runtime has to go first: assigning the new one over it would build the second while
    // the first still exists.
    quit();
    // A write to a connection that the other side has closed then fails with an error instead of
    // killing the test process.
    std::signal(SIGPIPE, SIG_IGN);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The server counts seconds and this clock takes microseconds, so 5 s becomes 5,000,000. Both
    // sides start from the same moment.
    engine::Clock::freezeAt(server_.now() * std::micro::den);

    runtime_ = std::make_unique<host::Runtime>(host::RuntimeOptions{.settings = TestServer::settings(),
                                                                    .centralServer = server_.centralAddress(),
                                                                    .assetsDirectory = installation::assetsDirectory(),
                                                                    .dataDirectory = dataDirectory(),
                                                                    .windowSize = window,
                                                                    .offscreen = true});
    if (!runtime_->getApplication().onLaunch()) throw std::runtime_error("the game did not launch");
}

void GameLoop::quit() {
    runtime_.reset();
}

void GameLoop::stepFrame() {
    moveClocks(kFrameSeconds);
    Director::getInstance()->getTextureCache().awaitDecoding();
    Director::getInstance()->step(kFrameSeconds);
    settle();
}

void GameLoop::idle() {
    std::this_thread::sleep_for(kPollInterval);
    Director::getInstance()->step(0);
}

void GameLoop::moveClocks(double seconds) {
    engine::Clock::advance(seconds);
    server_.advanceTime(seconds);
}

void GameLoop::settle() {
    if (!waitsForReplies_ || !Director::getInstance()->isAnimating()) return;
    // The mark lasts as long as something is still awaited, so a request without an answer costs
    // the 4 s once and not again in every frame.
    replyOverdue_ = replyOverdue_ && awaitsNetwork();
    const auto began = std::chrono::steady_clock::now();
    auto owedSince = began;
    while (isLoading() || (!replyOverdue_ && awaitsNetwork())) {
        const bool wasLoading = isLoading();
        idle();
        const auto now = std::chrono::steady_clock::now();
        if (now - began > kUtmostPatience)
            throw std::runtime_error("the game hangs while loading or awaiting the server");
        // However long the loading took, the requests that it ends with get their full time.
        if (wasLoading) owedSince = now;
        // Time alone is not enough: a server that is still working keeps the wait going, up to
        // kUtmostPatience.
        if (now - owedSince > kReplyPatience && server_.isIdle()) replyOverdue_ = true;
    }
}

} // namespace orvane::test
