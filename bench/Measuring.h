#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <concepts>
#include <stdexcept>
#include <string>
#include <vector>

// What every measurement is made with. All times are the wall clock's.
namespace orvane::bench {

constexpr double kBytesPerMegabyte = 1024 * 1024;

double millisecondsOf(std::invocable auto&& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// The smallest sample that this many in a hundred do not exceed.
inline double percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() * percent + 99) / 100 - 1);
}

inline double median(const std::vector<double>& samples) {
    return percentile(samples, 50);
}

// A figure from a scene other than the one it is named for would mislead, so there is none then.
inline void insist(bool holds, const std::string& claim) {
    if (!holds) throw std::runtime_error("cannot measure unless " + claim);
}

} // namespace orvane::bench
