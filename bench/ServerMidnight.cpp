#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "game/framework/net/ByteBuffer.h"
#include "game/framework/net/Message.h"
#include "game/framework/utils/Compression.h"
#include "game/framework/utils/Installation.h"
#include "game/framework/utils/JsonText.h"
#include "server/accounts/Accounts.h"
#include "tests/support/WireClient.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>
#include <asio/write.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <random>
#include <thread>

extern char** environ;

namespace orvane::bench {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using Steady = std::chrono::steady_clock;

// Only the wave before a boss pays every time it is won.
constexpr int kBossStage = 10404;
constexpr int kLastWave = 3;
const test::PlayerSeed kSeed{.stage = kBossStage, .crystalLevel = 300, .heroes = 12, .heroLevel = 300};
constexpr int kClientThreads = 2;
constexpr std::size_t kPlayersPerAddress = 32; // a household or an office behind one address
constexpr auto kLateReplies = 2s;              // waited for after the last settlement

void allowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files); // the server's process inherits it
}

// A zone whose midnight falls at that moment, as the C library reads TZ: "ORV-hh:mm:ss" is so far ahead of UTC.
std::string zoneWithMidnightAt(std::time_t midnight) {
    const long ahead = ((-static_cast<long>(midnight)) % 86400 + 86400) % 86400;
    char zone[32];
    std::snprintf(zone, sizeof zone, "TZ=ORV-%02ld:%02ld:%02ld", ahead / 3600, ahead / 60 % 60, ahead % 60);
    return zone;
}

// orvane-server in a process of its own, on the saves of a stopped TestServer, with its local midnight moved.
class ServerProcess {
public:
    ServerProcess(const std::string& dataDirectory, std::time_t midnight) {
        int output[2];
        insist(pipe(output) == 0, "a pipe can be made");
        const std::string program = installation::root() / "bin" / "orvane-server";
        std::vector<std::string> arguments{program, "--data", dataDirectory, "--http-port", "0", "--game-port", "0"};
        std::vector<std::string> variables{zoneWithMidnightAt(midnight)};
        for (char** variable = environ; *variable; ++variable)
            if (std::string_view(*variable).substr(0, 3) != "TZ=") variables.emplace_back(*variable);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const int failure = posix_spawn(&pid_, program.c_str(), &actions, nullptr, pointersTo(arguments).data(),
                                        pointersTo(variables).data());
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        // Open until the server has stopped, so that nothing it prints can end it.
        output_ = fdopen(output[0], "r");
        insist(failure == 0, program + " can be started");

        // "listening http=PORT game=PORT", or nothing when it could not start.
        int httpPort = 0;
        const bool listens = std::fscanf(output_, "listening http=%d game=%d", &httpPort, &gamePort_) == 2;
        if (!listens) stop();
        insist(listens, "orvane-server starts on the seeded saves");
    }
    ~ServerProcess() { stop(); }

    int gamePort() const { return gamePort_; }

private:
    static std::vector<char*> pointersTo(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(std::exchange(pid_, 0), nullptr, 0);
        }
        if (output_) std::fclose(std::exchange(output_, nullptr));
    }

    pid_t pid_ = 0;
    FILE* output_ = nullptr;
    int gamePort_ = 0;
};

// One player's game, cut down to its settlements: a wave won each second at a moment of its own.
class Seat {
public:
    Seat(asio::io_context& io, int userId, std::string token)
        : strand_(asio::make_strand(io)), socket_(strand_), timer_(strand_), userId_(userId), token_(std::move(token)) {
    }

    // Blocks until the role login is answered. `from` is a loopback address of its own.
    void logIn(int port, const asio::ip::address_v4& from) {
        socket_.open(tcp::v4());
        socket_.bind({from, 0});
        socket_.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
        socket_.set_option(tcp::no_delay(true));
        const JsonObject login{{"userId", userId_}, {"token", token_}};
        asio::write(socket_,
                    asio::buffer(test::WireClient::frame(msg::RoleLogin, writeJson(login.value()), ++serial_)));
        std::optional<Json::Value> reply;
        while (!reply) {
            stream_.setPosition(stream_.getPosition() +
                                static_cast<int>(socket_.read_some(
                                    asio::buffer(stream_.getBuffer() + stream_.getPosition(), stream_.remaining()))));
            stream_.flip();
            while (const auto frame = Message::cut(stream_))
                if (frame->id() == msg::RoleLogin) reply = decode(*frame);
            stream_.compact();
        }
        insist((*reply)["result"] == 1, "every seeded player can log in");
    }

    void settle(Steady::time_point first, int seconds) {
        read();
        waitFor(first, seconds);
    }

    // After the io_context has stopped: a reply that never came waited at least until then.
    void close(Steady::time_point end) {
        if (sentAt_) waits_.push_back(std::chrono::duration<double, std::milli>(end - *sentAt_).count());
    }

    const std::vector<double>& waits() const { return waits_; }
    bool allAccepted() const { return allAccepted_; }
    // The sign-in page is sent at the start of a player's day, and at no other time in this scene.
    bool heardOfTheNewDay() const { return heardOfTheNewDay_; }

private:
    void waitFor(Steady::time_point next, int secondsLeft) {
        if (secondsLeft == 0) return;
        timer_.expires_at(next);
        timer_.async_wait([this, next, secondsLeft](asio::error_code error) {
            if (error) return;
            if (!sentAt_) send(); // a game waits for its reply before it fights the next wave
            waitFor(next + 1s, secondsLeft - 1);
        });
    }

    void send() {
        const JsonObject settlement = test::wonWave(kBossStage - 1, kLastWave).set("clickNum", 5);
        outgoing_ = test::WireClient::frame(msg::FightSettlement, writeJson(settlement.value()), ++serial_);
        sentAt_ = Steady::now();
        asio::async_write(socket_, asio::buffer(outgoing_), [](asio::error_code, std::size_t) {});
    }

    void read() {
        const auto room = asio::buffer(stream_.getBuffer() + stream_.getPosition(), stream_.remaining());
        socket_.async_read_some(room, [this](asio::error_code error, std::size_t count) {
            if (error) return;
            const auto now = Steady::now();
            stream_.setPosition(stream_.getPosition() + static_cast<int>(count));
            stream_.flip();
            while (const auto frame = Message::cut(stream_))
                take(*frame, now);
            stream_.compact();
            read();
        });
    }

    void take(const Message& frame, Steady::time_point now) {
        if (frame.id() == msg::SignInfo) heardOfTheNewDay_ = true;
        if (frame.id() != msg::FightSettlement || !sentAt_) return;
        waits_.push_back(std::chrono::duration<double, std::milli>(now - *std::exchange(sentAt_, {})).count());
        allAccepted_ = allAccepted_ && decode(frame)["result"] == 1;
    }

    static Json::Value decode(const Message& frame) {
        TEACrypt cipher(test::TestServer::settings().teaKey);
        cipher.decrypt(frame.body().data(), static_cast<unsigned>(frame.body().size()));
        return parseJson(inflateBytes(cipher.result())).value_or(Json::Value());
    }

    asio::strand<asio::io_context::executor_type> strand_;
    tcp::socket socket_;
    asio::steady_timer timer_;
    int userId_;
    std::string token_;
    std::uint32_t serial_ = 0;
    ByteBuffer stream_{Message::kMaxFrameSize};
    std::string outgoing_;
    std::optional<Steady::time_point> sentAt_;
    std::vector<double> waits_;
    bool allAccepted_ = true;
    bool heardOfTheNewDay_ = false;
};

// Seeds the players through the rules' own code, and gives each a token as a login would.
std::vector<std::pair<int, std::string>> seed(test::TestServer& server, int players) {
    std::vector<std::pair<int, std::string>> logins;
    for (int i = 0; i < players; ++i)
        logins.emplace_back(server.createPlayer(kSeed).id, "");
    server.withWorld([&](server::World& world) {
        for (auto& [id, token] : logins)
            token = server::issueToken(world, id);
    });
    return logins;
}

} // namespace

MidnightFigures measureServerMidnight(int players, int seconds) {
    allowManySockets();
    test::TestServer seeding;
    const auto logins = seed(seeding, players);
    seeding.stop();

    // Time enough to start the server and log everyone in, then half the run before midnight and half after it.
    const auto setUp = std::chrono::seconds(5 + players / 200);
    const std::time_t midnight = std::time(nullptr) + (setUp + std::chrono::seconds(seconds / 2)).count();
    const auto system = std::chrono::system_clock::now();
    const Steady::time_point steadyMidnight =
        Steady::now() + (std::chrono::system_clock::from_time_t(midnight) - system);
    const ServerProcess server(seeding.dataDirectory(), midnight);

    asio::io_context io;
    std::deque<Seat> seats;
    // Players come from many addresses, as the server's cap on connections from one address expects.
    std::uint32_t address = asio::ip::address_v4::loopback().to_uint();
    for (const auto& [id, token] : logins) {
        if (seats.size() % kPlayersPerAddress == 0) ++address;
        seats.emplace_back(io, id, token).logIn(server.gamePort(), asio::ip::address_v4(address));
    }

    const Steady::time_point start = steadyMidnight - std::chrono::seconds(seconds / 2);
    insist(Steady::now() < start, "the players are in the game before the run is due to begin");
    std::mt19937 dice;
    std::uniform_int_distribution<int> microseconds(0, std::micro::den - 1);
    for (Seat& seat : seats)
        seat.settle(start + microseconds(dice) * 1us, seconds);
    const auto end = start + std::chrono::seconds(seconds) + kLateReplies;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kClientThreads; ++i)
            threads.emplace_back([&io, end] { io.run_until(end); });
    }

    std::vector<double> waits;
    for (Seat& seat : seats) {
        seat.close(end);
        std::ranges::copy(seat.waits(), std::back_inserter(waits));
        insist(seat.allAccepted(), "every settlement is accepted");
        insist(seat.heardOfTheNewDay(), "every player's day starts during the run");
    }
    return {.p99Ms = percentile(waits, 99), .slowestMs = std::ranges::max(waits)};
}

} // namespace orvane::bench
