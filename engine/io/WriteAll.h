#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace engine {

// Writes every byte to the file descriptor, carrying on after short and interrupted writes.
inline bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace engine
