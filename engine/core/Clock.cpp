/*
 * Answers with a frozen time held in one atomic value, or with the system's clock while none is
 * set.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr std::int64_t kNotFrozen = -1;
std::atomic<std::int64_t> frozenMicroseconds = kNotFrozen;

} // namespace

std::int64_t Clock::nowMicroseconds() {
    using namespace std::chrono;
    if (const std::int64_t frozen = frozenMicroseconds; frozen != kNotFrozen) return frozen;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::freezeAt(std::int64_t microseconds) {
    frozenMicroseconds = microseconds;
}

void Clock::advance(double seconds) {
    // Also freezes a clock that was still running: 0.5 stops it 500000 microseconds after the
    // present moment.
    freezeAt(nowMicroseconds() + std::llround(seconds * std::micro::den));
}

} // namespace engine
