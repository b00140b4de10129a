#pragma once

// The measurements. Each sets up its own game and server, and throws if its scene is not what it says.
namespace orvane::bench {

struct BusyFightFigures {
    double logicP99Ms;
    double frameP99Ms;
    // The median, over the frames, of each frame over the replay of its draw calls that follows it.
    double overBareSdl;
    double textureMb;
};

// What the child process that serves the idle play is started with.
constexpr const char* kServeTestServer = "--serve-test-server";

struct IdleFigures {
    // Game time over real time.
    double speedup;
    // Of the game's process alone, weighed after every drawn second: the least-squares slope of the hourly medians
    // from the second hour to the last, and the last median over the second.
    double heapSlopeMbPerHour;
    double heapGrowthMb;
};

struct MidnightFigures {
    double p99Ms;
    double slowestMs;
};

// Twelve heroes, a full wave and twenty taps a second, while every second the shop, the equipment pack or the hero
// list opens in place of the screen before; on the software OpenGL driver.
BusyFightFigures measureBusyFight(int seconds);
// Eight game hours in which the heroes fight on their own, drawn once a second, with the server in another process.
IdleFigures measureIdlePlay();
// Reading, deciphering and indexing every table.
double measureTablesLoadMs();
struct BigNumberFigures {
    // One multiplication, one addition and one comparison.
    double nanoseconds;
    // Over the same on plain doubles.
    double overPlainDoubles;
};

// Big numbers over the whole range of units.
BigNumberFigures measureBigNumbers();
// A settlement's round trip while 500 players each settle once a second.
double measureServerP99Ms(int seconds);
// A settlement's round trip, seen from this process, while the players each settle once a second and the server, in a
// process of its own, passes midnight halfway through.
MidnightFigures measureServerMidnight(int players, int seconds);

} // namespace orvane::bench
