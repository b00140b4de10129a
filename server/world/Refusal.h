#pragma once

#include <stdexcept>
#include <string>

namespace orvane::server {

// A request turned down. The text is for the player; everything the request changed is undone.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A refusal that asks the caller to wait before trying again. Over HTTP, its answer leaves after a pause.
struct Postponement : Refusal {
    using Refusal::Refusal;
};

[[noreturn]] inline void refuse(const std::string& reason) {
    throw Refusal(reason);
}

inline void require(bool condition, const char* reason) {
    if (!condition) refuse(reason);
}

} // namespace orvane::server
