#pragma once

#include <cstdint>

namespace engine {

// The only source of the time of day. It follows the system's clock until a test takes it over. Safe on any thread.
class Clock {
public:
    // Since 1970.
    static std::int64_t nowMicroseconds();
    static std::int64_t nowMilliseconds() { return nowMicroseconds() / 1000; }
    static std::int64_t nowSeconds() { return nowMilliseconds() / 1000; }

    // Stops the clock at the given time; from then on only `advance` moves it.
    static void freezeAt(std::int64_t microseconds);
    static void advance(double seconds);
};

} // namespace engine
