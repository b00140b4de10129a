#pragma once

#include <utility>

namespace engine {

// Storage for a function-local static that is never destroyed, so that worker threads and the destructors of other
// statics may still use it while the process exits.
template <class T>
union Immortal {
    template <class... Args>
    explicit Immortal(Args&&... args) : value(std::forward<Args>(args)...) {}
    ~Immortal() {}

    T value;
};

} // namespace engine
