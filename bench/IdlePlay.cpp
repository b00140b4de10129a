#include "bench/Benchmarks.h"
#include "bench/Drawing.h"
#include "bench/Measuring.h"
#include "game/framework/data/ItemIds.h"
#include "tests/support/TestPlayer.h"

#include <malloc.h>

#include <numeric>

namespace orvane::bench {
namespace {

constexpr int kHours = 8;
// The first hour climbs the stages and fills the caches; from the second on the game should hold its weight.
constexpr int kFirstSteadyHour = 2;
constexpr int kSecondsPerHour = 60 * 60;

// A whole team that wins stage after stage at first, and then farms the wave before a boss that it cannot beat. It
// meets that boss, at stage 10451, within the first half hour, so that the pictures of the stages it passed have left
// the texture cache before the second hour; from stage 10041 it climbed for an hour and forty minutes, and the second
// hour's median then fell by the 10 MB of pictures let go at its end.
const test::PlayerSeed kSeed{.stage = 10421, .crystalLevel = 180, .heroes = 12, .heroLevel = 100};

// Everything that this process holds on the heap: the game's, since its server runs in a process of its own.
double heapMb() {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
}

struct Hour {
    // The real time that its frames took, drawing aside.
    double milliseconds = 0;
    // After each drawn second.
    std::vector<double> heapMb;
};

// A game that is left to itself, and a window that shows it.
class IdlePlay {
public:
    IdlePlay() { player_.enterGame(kSeed); }

    Hour playAnHour() {
        const double goldBefore = gold();
        Hour hour;
        for (int second = 0; second < kSecondsPerHour; ++second) {
            hour.milliseconds += millisecondsOf([&] { player_.advance(1); });
            drawAndFinish();
            hour.heapMb.push_back(heapMb());
        }
        insist(gold() > goldBefore, "the heroes win waves in every hour");
        return hour;
    }

private:
    double gold() { return server_.amountOf(player_.id(), item::kGold); }

    test::TestServer server_{"/proc/self/exe", {kServeTestServer}};
    test::TestPlayer player_{server_};
};

// Of the least-squares line through the points (1, y1), (2, y2) and on.
double slopeOf(const std::vector<double>& ys) {
    const double n = static_cast<double>(ys.size());
    const double meanX = (n + 1) / 2;
    const double meanY = std::accumulate(ys.begin(), ys.end(), 0.0) / n;
    double covariance = 0, variance = 0;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const double x = static_cast<double>(i + 1) - meanX;
        covariance += x * (ys[i] - meanY);
        variance += x * x;
    }
    return covariance / variance;
}

} // namespace

IdleFigures measureIdlePlay() {
    IdlePlay game;
    double milliseconds = 0;
    std::vector<double> hourlyMedians;
    for (int hour = 1; hour <= kHours; ++hour) {
        const Hour played = game.playAnHour();
        milliseconds += played.milliseconds;
        if (hour >= kFirstSteadyHour) hourlyMedians.push_back(median(played.heapMb));
    }

    const std::chrono::duration<double, std::milli> gameTime = std::chrono::hours(kHours);
    return {.speedup = gameTime.count() / milliseconds,
            .heapSlopeMbPerHour = slopeOf(hourlyMedians),
            .heapGrowthMb = hourlyMedians.back() - hourlyMedians.front()};
}

} // namespace orvane::bench
