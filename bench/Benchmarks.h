#pragma once

// The measurements. Each sets up its own game and server, and throws if its scene is not what it says.
namespace orvane::bench {

struct BusyFightFigures {
    double logicP99Ms;
    double frameP99Ms;
    // The median frame over the median replay of its draw calls.
    double overBareSdl;
    double textureMb;
};

struct IdleFigures {
    // Game time over real time.
    double speedup;
    // From the end of the first hour to the end of the eighth.
    double heapGrowthMb;
};

// Twelve heroes, a full wave, twenty taps a second and the hero list open, on the software OpenGL driver.
BusyFightFigures measureBusyFight(int seconds);
// Eight game hours in which the heroes fight on their own.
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

} // namespace orvane::bench
