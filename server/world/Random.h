#pragma once

#include <random>
#include <vector>

namespace orvane::server {

// The dice of drops and draws; not for secrets. The World owns it.
class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}

    // Both ends included.
    int between(int min, int max) { return std::uniform_int_distribution(min, max)(engine_); }
    bool chance(double probability) { return std::uniform_real_distribution()(engine_) < probability; }
    // An index, each as likely as its weight.
    int weighted(const std::vector<int>& weights) {
        return std::discrete_distribution(weights.begin(), weights.end())(engine_);
    }
    // One element of a list that is not empty.
    template <class T>
    T pick(const std::vector<T>& values) {
        return values.at(between(0, static_cast<int>(values.size()) - 1));
    }

private:
    std::mt19937 engine_;
};

} // namespace orvane::server
