#include "server/transport/Intake.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProgram.h"
#include "tests/support/Eventually.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace orvane::test {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A connection that says nothing, from a loopback address of its own.
class Silent {
public:
    Silent(const std::string& from, int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
        sockaddr_in local{AF_INET, 0, {}};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        const sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
            connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
            throw std::runtime_error("cannot connect from " + from);
    }
    Silent(Silent&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    ~Silent() {
        if (socket_ >= 0) close(socket_);
    }

    // Whether the server ends it within the time.
    bool endsWithin(std::chrono::milliseconds time) const {
        pollfd waiting{socket_, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(time.count())) != 1) return false;
        char byte;
        return recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    int socket_;
};

std::string loopback(int third, int fourth) {
    return "127.0." + std::to_string(third) + "." + std::to_string(fourth);
}

// The address sanitizer holds freed memory back, and pads what is in use.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kWeighsMemory = false;
#else
constexpr bool kWeighsMemory = true;
#endif

// Long enough for a refusal to arrive; a connection that is kept is simply not ended in that time.
constexpr auto kAWhile = 300ms;

TEST(Intake, CountsAnIPv6AddressByItsNetwork) {
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.5", "127.0.0.5"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"::1", "::/64"},
    };
    for (const auto& [address, network] : cases)
        EXPECT_EQ(server::networkOf(asio::ip::make_address(address)), network) << address;
}

TEST(Intake, AnAddressPastItsShareIsClosedAtOnceAndCostsOthersNothing) {
    TestServer server({.perAddress = 3});
    for (const int port : {server.gamePort(), server.httpPort()}) {
        std::vector<Silent> kept;
        for (int i = 0; i < 3; ++i)
            kept.emplace_back(loopback(3, 1), port);
        EXPECT_TRUE(Silent(loopback(3, 1), port).endsWithin(5s)) << port;
        for (const Silent& connection : kept)
            EXPECT_FALSE(connection.endsWithin(kAWhile)) << port;
        EXPECT_FALSE(Silent(loopback(3, 2), port).endsWithin(kAWhile)) << port;

        kept.pop_back(); // its share comes back
        EXPECT_TRUE(eventually([&] { return !Silent(loopback(3, 1), port).endsWithin(kAWhile); })) << port;
    }
    EXPECT_TRUE(WireClient(server, server.createPlayer()).request(msg::DamageRefresh).ok());
}

TEST(Intake, ANewcomerTakesThePlaceOfTheOldestWhoHasNotLoggedIn) {
    TestServer server({.perAddress = 100, .loggingIn = 4});
    const TestAccount account = server.createPlayer();
    for (const int port : {server.gamePort(), server.httpPort()}) {
        std::vector<Silent> crowd;
        for (int i = 1; i <= 4; ++i)
            crowd.emplace_back(loopback(4, i), port);
        WireClient player(server, account); // a login and a role login, each over a new connection
        const std::size_t madeWay = 1;
        for (std::size_t i = 0; i < crowd.size(); ++i)
            EXPECT_EQ(crowd[i].endsWithin(i < madeWay ? 5s : kAWhile), i < madeWay) << port << " " << i;

        // A player who has logged in is no longer among those logging in.
        crowd.emplace_back(loopback(4, 5), port);
        crowd.emplace_back(loopback(4, 6), port);
        EXPECT_TRUE(crowd[madeWay].endsWithin(5s)) << port;
        EXPECT_TRUE(player.request(msg::DamageRefresh).ok());
    }
}

TEST(Intake, AConnectionThatDoesNotLogInIsClosedAfterThePatience) {
    TestServer server({.perAddress = 100, .loginPatience = 500ms});
    WireClient unnamed(server);
    ASSERT_TRUE(unnamed.request(msg::Heartbeat).ok()); // heartbeats before the login do not extend it
    const auto began = std::chrono::steady_clock::now();
    const Silent game(loopback(5, 1), server.gamePort()), http(loopback(5, 1), server.httpPort());
    WireClient player(server, server.createPlayer());

    EXPECT_TRUE(game.endsWithin(5s));
    EXPECT_TRUE(http.endsWithin(5s));
    EXPECT_GE(std::chrono::steady_clock::now() - began, 500ms);
    EXPECT_TRUE(unnamed.awaitClose());
    EXPECT_TRUE(player.request(msg::DamageRefresh).ok());
}

// What a player waits for: the central server's login, then the role login over a new connection.
struct LoginTimes {
    double http = 0;
    double role = 0;
    double total() const { return http + role; }
};

LoginTimes timeLogin(WireClient& client, const std::string& name, const std::string& password) {
    client.disconnect();
    LoginTimes times;
    auto began = std::chrono::steady_clock::now();
    const bool loggedIn = client.logIn(name, password).ok();
    times.http = Milliseconds(std::chrono::steady_clock::now() - began).count();
    began = std::chrono::steady_clock::now();
    const bool entered = client.logInRole().ok();
    times.role = Milliseconds(std::chrono::steady_clock::now() - began).count();
    if (!loggedIn || !entered) throw std::runtime_error(name + " cannot log in");
    return times;
}

LoginTimes medianLogin(WireClient& client, const std::string& name, const std::string& password, int count) {
    std::vector<LoginTimes> samples;
    for (int i = 0; i < count; ++i)
        samples.push_back(timeLogin(client, name, password));
    std::ranges::sort(samples, {}, &LoginTimes::total);
    return samples[samples.size() / 2];
}

void signUpPlayer(WireClient& client, const std::string& name, const std::string& password) {
    ASSERT_TRUE(client.signUp(name, password).ok());
    client.logInRole();
    client.request(msg::Nickname, {{"userId", client.userId}, {"token", client.token}, {"nickName", name}});
    ASSERT_TRUE(client.logInRole(1).ok());
}

void report(const std::string& key, const LoginTimes& times) {
    testing::Test::RecordProperty(key + "_http_ms", std::to_string(times.http));
    testing::Test::RecordProperty(key + "_role_ms", std::to_string(times.role));
    std::printf("%s: HTTP login %.1f ms, role login %.1f ms\n", key.c_str(), times.http, times.role);
}

// Both ends are in processes of their own, each with its own descriptors. The crowd comes from many addresses, so that
// it is the cap on those logging in that meets it.
TEST(Crowd, TenThousandSilentConnectionsCostARealPlayerLittle) {
    constexpr int kSilent = 10'000, kAddresses = 200, kWaves = 2;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_max != RLIM_INFINITY && files.rlim_max < kSilent + 1000) GTEST_SKIP() << "too few descriptors";
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const TempFolder data;
    ServerProgram program(data, 0, 0, "", "ulimit -S -n 1024;"); // the usual soft limit
    std::istringstream limits(program.processLine("limits", "Max open files"));
    std::string soft, hard;
    limits >> soft >> hard;
    EXPECT_EQ(soft, hard);

    WireClient player(program.httpPort, program.gamePort);
    signUpPlayer(player, "stargazer", "secret");
    const LoginTimes quiet = medianLogin(player, "stargazer", "secret", 3);
    const double before = program.residentMegabytes();

    LoginTimes crowded;
    double during[kWaves], after[kWaves];
    for (int wave = 0; wave < kWaves; ++wave) {
        std::vector<Silent> crowd;
        crowd.reserve(kSilent);
        for (int i = 0; i < kSilent; ++i)
            crowd.emplace_back(loopback(1, 1 + i / 2 % kAddresses), i % 2 ? program.gamePort : program.httpPort);
        crowded = medianLogin(player, "stargazer", "secret", 3);
        EXPECT_LT(crowded.http, 1000);
        EXPECT_LT(crowded.role, 1000);
        during[wave] = program.residentMegabytes();
        if (kWeighsMemory) {
            EXPECT_LE(during[wave] - before, 64);
        }

        crowd.clear();
        timeLogin(player, "stargazer", "secret"); // by when the server has seen them go
        after[wave] = program.residentMegabytes();
    }
    // What a crowd leaves behind is what the next one uses.
    if (kWeighsMemory) {
        EXPECT_LE(after[kWaves - 1], after[0] + 4);
        EXPECT_LE(after[0] - before, 8);
    }
    report("quiet", quiet);
    report("silent_crowd", crowded);
    std::printf("resident: %.1f MB before, %.1f MB with %d silent connections, %.1f MB after; %.1f, %.1f again\n",
                before, during[0], kSilent, after[0], during[1], after[1]);
}

TEST(Crowd, AWrongPasswordFloodSlowsOnlyItsTargets) {
    constexpr int kThreads = 64, kTargets = 4, kSamples = 5;
    const TempFolder data;
    ServerProgram program(data);
    WireClient player(program.httpPort, program.gamePort);
    signUpPlayer(player, "bystander", "secret");
    for (int target = 1; target <= kTargets; ++target)
        ASSERT_TRUE(
            WireClient(program.httpPort, program.gamePort).signUp("target_" + std::to_string(target), "password").ok());
    const LoginTimes quietBefore = medianLogin(player, "bystander", "secret", kSamples);

    // Each thread guesses at one target from one of the flood's addresses, for as long as the player is measured.
    std::atomic<bool> stop = false;
    std::atomic<int> answers = 0, postponed = 0;
    std::vector<std::jthread> flood;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (int thread = 0; thread < kThreads; ++thread) {
        flood.emplace_back([&, thread] {
            WireClient guesser(program.httpPort, program.gamePort);
            guesser.localAddress = loopback(2, 1 + thread % kTargets);
            while (!stop && std::chrono::steady_clock::now() < deadline) {
                const WireReply reply = guesser.logIn("target_" + std::to_string(1 + thread % kTargets), "guess");
                postponed += reply.message() != "帐号或密码错误";
                ++answers;
            }
        });
    }
    ASSERT_TRUE(eventually([&] { return answers >= 2 * kThreads; })); // past the guesses that were hashed
    const LoginTimes flooded = medianLogin(player, "bystander", "secret", kSamples);

    WireClient fromTheFlood(program.httpPort, program.gamePort);
    fromTheFlood.localAddress = loopback(2, 1);
    EXPECT_EQ(fromTheFlood.logIn("bystander", "secret").message(), "尝试次数过多，请稍后再试");
    EXPECT_EQ(WireClient(program.httpPort, program.gamePort).logIn("target_1", "password").message(),
              "尝试次数过多，请稍后再试");
    stop = true;
    flood.clear();
    EXPECT_GT(postponed, answers / 2);

    const LoginTimes quietAfter = medianLogin(player, "bystander", "secret", kSamples);
    const double quiet = std::max(quietBefore.total(), quietAfter.total());
    EXPECT_LT(flooded.total(), 2 * quiet);
    report("quiet_before", quietBefore);
    report("quiet_after", quietAfter);
    report("password_flood", flooded);
    std::printf("flood: %d answers, %d of them postponed\n", answers.load(), postponed.load());
}

} // namespace
} // namespace orvane::test
