#include "bench/Benchmarks.h"
#include "bench/Drawing.h"
#include "bench/Measuring.h"
#include "game/framework/data/ItemIds.h"
#include "tests/support/TestPlayer.h"

#include <malloc.h>

namespace orvane::bench {
namespace {

constexpr int kHours = 8;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

// A whole team that wins stage after stage at first, and then farms the wave before a boss that it cannot beat.
const test::PlayerSeed kSeed{.stage = 10041, .crystalLevel = 180, .heroes = 12, .heroLevel = 100};

// A game that is left to itself.
class IdlePlay {
public:
    IdlePlay() { player_.enterGame(kSeed); }

    // Returns the real time that its frames took.
    double playAnHour() {
        const double goldBefore = gold();
        double milliseconds = 0;
        for (int minute = 0; minute < kMinutesPerHour; ++minute) {
            milliseconds += millisecondsOf([&] { player_.advance(kSecondsPerMinute); });
            // Off the clock, so that whatever drawing keeps is on the heap too.
            drawAndFinish();
        }
        insist(gold() > goldBefore, "the heroes win waves in every hour");
        return milliseconds;
    }

    // The server shares the process, so it is stopped while the heap is weighed. The game reconnects by itself.
    double weighHeapMb() {
        server_.stop();
        const struct mallinfo2 heap = mallinfo2();
        server_.start();
        return (heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
    }

private:
    double gold() { return server_.amountOf(player_.id(), item::kGold); }

    test::TestServer server_;
    test::TestPlayer player_{server_};
};

} // namespace

IdleFigures measureIdlePlay() {
    IdlePlay game;
    double milliseconds = game.playAnHour();
    const double firstHeapMb = game.weighHeapMb();
    for (int hour = 2; hour <= kHours; ++hour)
        milliseconds += game.playAnHour();

    const std::chrono::duration<double, std::milli> gameTime = std::chrono::hours(kHours);
    return {.speedup = gameTime.count() / milliseconds, .heapGrowthMb = game.weighHeapMb() - firstHeapMb};
}

} // namespace orvane::bench
