#pragma once

#include "game/framework/data/Settings.h"
#include "server/accounts/Secrets.h"
#include "server/transport/Intake.h"
#include "server/world/Clock.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvane::server {

class World;

struct ServerOptions {
    Settings settings;
    std::string assetsDirectory; // holds Data/ and Server/
    std::string dataDirectory;   // the server keeps its files in server/ below it
    std::string bindAddress = "127.0.0.1";
    int httpPort = 0; // 0 takes any free port
    int gamePort = 0;
    IntakeLimits intake;
    bool keepsBackups = true; // an hourly backup of the database, in server/backups/
    PasswordCost passwordCost = PasswordCost::Interactive;
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::optional<unsigned> randomSeed; // makes drops and draws repeatable
};

// The central HTTP server and the game server, serving from construction to destruction. Sockets, rules and storage
// all run on one thread of its own, so rules need no locks; only password hashing, HTTP parsing, the copying of the
// database's log into its file and the checking of backups run beside it.
class Server {
public:
    // Throws std::runtime_error with one line for the operator when it cannot start.
    explicit Server(const ServerOptions& options);
    ~Server();

    int httpPort() const;
    int gamePort() const;

    // Runs the work on the server's thread as one transaction and waits for it; what it throws is thrown here.
    void transact(const std::function<void(World&)>& work);
    // Starts a new day if the clock has reached one. The server does so itself every second.
    void tick();
    // Nothing that has arrived is unanswered, and nothing is waiting to be sent.
    bool isIdle();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace orvane::server
