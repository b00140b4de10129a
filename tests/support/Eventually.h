#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace orvane::test {

// Asks, in real time, until the condition holds; false when it never does within the patience of a loaded machine.
inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

} // namespace orvane::test
