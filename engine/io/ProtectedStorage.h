#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Encrypts secrets under a key that never leaves the device: a file in the writable folder that only its owner can
// read, made on first use. Safe to call from any thread.
class ProtectedStorage {
public:
    ProtectedStorage() = delete;

    // The secret as printable text that is safe to store anywhere; empty when no key can be kept.
    static std::string seal(std::string_view secret);
    // Nothing for a text that was altered or sealed under another key.
    static std::optional<std::string> open(std::string_view sealed);
    // Unpredictable lower-case hexadecimal digits.
    static std::string randomHex(std::size_t digits);
};

} // namespace engine
