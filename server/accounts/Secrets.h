#pragma once

#include <string>
#include <string_view>

namespace orvane::server {

enum class PasswordCost {
    Interactive,
    Minimal, // for tests
};

// Salted, slow hashes. Safe on any thread; keep them off the one that serves the game. When too many are waiting, they
// refuse with a Postponement.
std::string hashPassword(std::string_view password, PasswordCost cost);
bool verifyPassword(const std::string& hash, std::string_view password);

// 32 unguessable hexadecimal digits.
std::string randomToken();
// What is stored in a token's place.
std::string tokenDigest(std::string_view token);
// Compares in constant time.
bool isSameSecret(std::string_view a, std::string_view b);

} // namespace orvane::server
