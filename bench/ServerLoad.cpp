#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "game/framework/data/ItemIds.h"
#include "tests/support/WireClient.h"

#include <sys/resource.h>

#include <future>
#include <random>

namespace orvane::bench {
namespace {

using namespace std::chrono_literals;
using TimePoint = std::chrono::steady_clock::time_point;

constexpr int kPlayers = 500;
// Only the wave before a boss pays every time it is won.
constexpr int kBossStage = 10404;
constexpr int kLastWave = 3;
const test::PlayerSeed kSeed{.stage = kBossStage, .crystalLevel = 300, .heroes = 12, .heroLevel = 300};

// Both ends of every connection are in this process, which is more than the usual limit allows.
void allowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

std::vector<double> settleEverySecond(test::WireClient& client, TimePoint first, int seconds) {
    const JsonObject settlement = test::wonWave(kBossStage - 1, kLastWave).set("clickNum", 5);
    std::vector<double> roundTrips;
    for (int second = 0; second < seconds; ++second) {
        std::this_thread::sleep_until(first + second * 1s);
        test::WireReply reply;
        roundTrips.push_back(millisecondsOf([&] { reply = client.request(msg::FightSettlement, settlement); }));
        insist(reply.ok(), "every settlement is accepted");
    }
    return roundTrips;
}

} // namespace

double measureServerP99Ms(int seconds) {
    allowManySockets();
    test::TestServer server;
    std::deque<test::WireClient> clients;
    for (int i = 0; i < kPlayers; ++i)
        clients.emplace_back(server, server.createPlayer(kSeed));

    // Each player has a moment of their own in the second, so requests bunch as they would by chance.
    std::mt19937 dice;
    std::uniform_int_distribution<int> microseconds(0, std::micro::den - 1);
    const TimePoint start = std::chrono::steady_clock::now() + 500ms;
    std::vector<std::future<std::vector<double>>> players;
    for (test::WireClient& client : clients)
        players.push_back(std::async(std::launch::async, settleEverySecond, std::ref(client),
                                     start + microseconds(dice) * 1us, seconds));
    for (int second = 1; second <= seconds; ++second) {
        std::this_thread::sleep_until(start + second * 1s);
        server.advanceTime(1);
    }

    std::vector<double> roundTrips;
    for (auto& player : players)
        std::ranges::copy(player.get(), std::back_inserter(roundTrips));
    insist(server.amountOf(clients.back().userId, item::kGold) > 0, "the settlements pay");
    return percentile(roundTrips, 99);
}

} // namespace orvane::bench
