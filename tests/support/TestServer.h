#pragma once

#include "server/Server.h"
#include "tests/support/TempFolder.h"

#include <map>
#include <memory>
#include <vector>

namespace orvane::server {
class Player;
}

namespace orvane::test {

// A stored player, as if they had played to this point. Fields left out keep a new player's values.
struct PlayerSeed {
    std::string account;  // empty: a fresh one, "player_N"
    std::string nickname; // empty: a fresh one, "旅人N"
    int skin = 1;         // the player's own constellation, 1 to 12
    double gold = 0;
    std::int64_t diamonds = 0;
    int stage = 0; // a STAGE id
    int wave = 1;
    int crystalLevel = 1;
    int heroes = 1; // open heroes, the player's own included
    int heroLevel = 1;
    int vipLevel = 0;
    std::map<int, std::int64_t> items; // template id -> amount
    bool tutorial = false;             // true: the tutorial is still to be played
    server::Seconds away = 0;          // how long ago the player left
};

struct TestAccount {
    int id = 0;
    std::string name;
    std::string password;
    std::string nickname;
};

class ServerProcess;

// The real server inside a test's process, on free ports, with a temporary folder and a clock that stands still
// until the test moves it. It runs from construction.
//
// It may instead run in a child process, so that what the game's process holds can be weighed on its own. The game
// reaches it alike; only withPlayer() and withWorld(), which hand over code, are not to be had across processes.
class TestServer {
public:
    // A child process that runs `program` with `arguments`, where serveOverPipes() answers.
    TestServer(const std::string& program, const std::vector<std::string>& arguments);
    // The child's side: a server that does what the parent asks until the parent goes.
    static void serveOverPipes();

    // A Tuesday, 10 March 2026, at local noon.
    static server::Seconds startTime();
    // The keys that the build made.
    static const Settings& settings();

    // Every client of a test calls from 127.0.0.1, so by default one address may hold any number of connections.
    static constexpr server::IntakeLimits kTestLimits{.perAddress = 1 << 20};

    // Backs up the database each hour of its clock only when asked to.
    explicit TestServer(const server::IntakeLimits& limits = kTestLimits, bool keepsBackups = false);
    ~TestServer();

    // Stopping drops every connection; starting again takes the same ports, files and clock.
    void stop();
    void start();
    void restart();

    // "host:port", as the game's central server.
    std::string centralAddress() const;
    int httpPort() const { return options_.httpPort; }
    int gamePort() const { return options_.gamePort; }
    const std::string& dataDirectory() const { return options_.dataDirectory; }
    // True while stopped, too.
    bool isIdle();

    server::Seconds now() const { return options_.clock->now(); }
    // Both start the new day, with its pushes, when they cross midnight. Advancing is cheap enough for every frame.
    void setTime(server::Seconds time);
    void advanceTime(double seconds);

    TestAccount createPlayer(const PlayerSeed& seed = {});
    // The id of an account that the test registered by playing.
    int playerId(const std::string& account);

    // Seed or inspect through the rules' own code, in one transaction on the server's thread:
    //     server.withPlayer(id, [](server::Player& player) { grant(player, item::kDiamond, 50); });
    void withPlayer(int id, const std::function<void(server::Player&)>& work);
    void withWorld(const std::function<void(server::World&)>& work);
    // How much of an item, gold or diamonds the player holds.
    double amountOf(int id, int templateId);

private:
    friend class ServerProcess;

    TempFolder folder_;
    server::ServerOptions options_;
    std::unique_ptr<server::Server> server_;
    int seeded_ = 0;
    std::unique_ptr<ServerProcess> process_;
};

} // namespace orvane::test
