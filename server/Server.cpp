#include "server/Server.h"

#include "server/Dispatcher.h"
#include "server/accounts/CentralServer.h"
#include "server/rules/Features.h"
#include "server/storage/Backups.h"
#include "server/transport/GameListener.h"
#include "server/transport/HttpListener.h"
#include "server/world/World.h"

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>

#include <future>
#include <thread>

namespace orvane::server {
namespace {

constexpr std::chrono::seconds kTickInterval{1};

// Runs an io_context on a thread of its own, from construction to destruction.
class ServerThread {
public:
    explicit ServerThread(asio::io_context& io)
        : io_(io), thread_([&io] {
              const auto keepRunning = asio::make_work_guard(io);
              io.run();
          }) {}
    ~ServerThread() { io_.stop(); }

    // Waits for the work and passes on what it throws.
    void call(const std::function<void()>& work) {
        std::exception_ptr failure;
        std::promise<void> done;
        std::future<void> finished = done.get_future();
        asio::post(io_, [&, done = std::move(done)]() mutable {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            done.set_value();
        });
        finished.wait();
        if (failure) std::rethrow_exception(failure);
    }

private:
    asio::io_context& io_;
    std::jthread thread_;
};

// The game server proper: what lives on the server's thread.
struct GameServer {
    GameServer(asio::io_context& io, const ServerOptions& options)
        : world(options, allRules()), listener(io, options.bindAddress, options.gamePort, dispatcher, options.intake),
          ticker(io) {
        if (options.keepsBackups)
            backups.emplace(io, world.database(), options.clock,
                            backupsFolderOf(databaseFileOf(options.dataDirectory)));
        keepTicking();
    }

    void keepTicking() {
        ticker.expires_after(kTickInterval);
        ticker.async_wait([this](asio::error_code) {
            world.startDay();
            keepTicking();
        });
    }

    World world;
    Dispatcher dispatcher{world};
    GameListener listener;
    asio::steady_timer ticker;
    std::optional<Backups> backups; // goes before the world
};

} // namespace

// Members end in the reverse of this order: HTTP stops calling in, the thread stops, and only then its objects go.
struct Server::Parts {
    asio::io_context io{1};
    std::optional<GameServer> game;
    int gamePort = 0;
    ServerThread thread{io};
    std::optional<CentralServer> central;
    std::optional<HttpListener> http;
};

Server::Server(const ServerOptions& options) : parts_(std::make_unique<Parts>()) {
    parts_->thread.call([&] { parts_->gamePort = parts_->game.emplace(parts_->io, options).listener.port(); });
    HttpListener& http = parts_->http.emplace(options.bindAddress, options.httpPort, options.intake);
    parts_->central.emplace(*this, options, http);
    http.start();
}

Server::~Server() {
    parts_->http.reset(); // requests under way still need this object
}

int Server::httpPort() const {
    return parts_->http->port();
}

int Server::gamePort() const {
    return parts_->gamePort;
}

void Server::transact(const std::function<void(World&)>& work) {
    parts_->thread.call([&] {
        World& world = parts_->game->world;
        world.startDay();
        world.transact([&] { work(world); });
    });
}

void Server::tick() {
    parts_->thread.call([this] { parts_->game->world.startDay(); });
}

bool Server::isIdle() {
    bool idle = false;
    parts_->thread.call([&] { idle = parts_->game->listener.isIdle(); });
    return idle;
}

} // namespace orvane::server
