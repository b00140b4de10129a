#include "game/framework/utils/RandomGen.h"

#include "game/framework/utils/TimeFormat.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace orvane {

RandomGen::RandomGen() {
    shuffle();
}

int RandomGen::RandomInt() {
    if (next_ == table_.size()) shuffle();
    return table_[next_++];
}

int RandomGen::RandomInt(int lo, int hi) {
    const int first = std::max(lo, 0);
    const int last = std::min(hi, kMax);
    if (lo >= hi || first > last) return 0;
    return first + RandomInt() % (last - first + 1);
}

float RandomGen::RandomFloat() {
    return RandomFloat(-1, 1);
}

float RandomGen::RandomFloat(float a, float b) {
    return a + (b - a) * (static_cast<float>(nextRandom() & kMax) / kMax);
}

void RandomGen::shuffle() {
    // The state that srand48() would set; a generator of our own is not disturbed by other users of the system's.
    constexpr unsigned short kSeedLowWord = 0x330E;
    const std::int64_t seed = deviceTime();
    generator_ = {kSeedLowWord, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};

    std::iota(table_.begin(), table_.end(), 0);
    for (int i = kMax; i > 0; --i)
        std::swap(table_[i], table_[nextRandom() % i]);
    next_ = 0;
}

long RandomGen::nextRandom() {
    return nrand48(generator_.data());
}

} // namespace orvane
