#pragma once

#include "game/framework/utils/Singleton.h"

#include <array>

namespace orvane {

// The game's dice. Integers are dealt like cards from a shuffled table, so each value turns up once per round.
class RandomGen : public Singleton<RandomGen> {
public:
    static constexpr int kMax = 32767;

    RandomGen();

    // 0 to kMax.
    int RandomInt();
    // lo to hi inclusive, within 0 to kMax. Gives 0 when lo >= hi or nothing of the range is left.
    int RandomInt(int lo, int hi);
    // -1 to 1.
    float RandomFloat();
    float RandomFloat(float a, float b);

private:
    void shuffle();
    long nextRandom();

    std::array<int, kMax + 1> table_{};
    std::size_t next_ = 0;
    std::array<unsigned short, 3> generator_{}; // the state of the 48-bit generator
};

} // namespace orvane
