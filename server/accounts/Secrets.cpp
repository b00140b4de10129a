/*
 * Wraps libsodium for password hashes, tokens and comparisons. The two slow password functions
 * hold a HashingTurn for their whole run, which bounds how many hash or wait at a time; the quick
 * ones start the library themselves and do not queue.
 */
#include "server/accounts/Secrets.h"

#include "server/world/Refusal.h"

#include <sodium.h>

#include <array>
#include <atomic>
#include <semaphore>
#include <span>
#include <stdexcept>

namespace orvane::server {
namespace {

using Bytes128 = std::array<unsigned char, 16>;

void startSodium() {
    // The static is initialised once, even with several threads arriving together. A failed start
    // is remembered, so later calls throw as well.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium cannot start");
}

// A hash takes 64 MiB, so a crowd logging in at once has to queue. The queue is short, so that a crowd holds no
// thread for long and a caller is told to come back instead.
class HashingTurn {
public:
    HashingTurn() {
        startSodium();
        // fetch_add returns the count before this caller. With 4 turns and 8 places to wait, the
        // twelfth caller sees 11 and stays, and the thirteenth sees 12 and is turned away.
        if (queued_.fetch_add(1) >= kTurns + kWaiting) {
            // The destructor does not run for a constructor that throws, so the count is taken
            // back here.
            queued_.fetch_sub(1);
            throw Postponement("服务器繁忙，请稍后再试");
        }
        turns_.acquire();
    }
    ~HashingTurn() {
        turns_.release();
        queued_.fetch_sub(1);
    }

private:
    static constexpr int kTurns = 4;
    static constexpr int kWaiting = 8;

    static inline std::counting_semaphore<> turns_{kTurns};
    static inline std::atomic<int> queued_{0}; // hashing or waiting
};

std::string toHex(const Bytes128& bytes) {
    // Sixteen bytes make 32 digits, and sodium_bin2hex also writes a terminating zero.
    char digits[2 * sizeof bytes + 1];
    return sodium_bin2hex(digits, sizeof digits, bytes.data(), bytes.size());
}

} // namespace

std::string hashPassword(std::string_view password, PasswordCost cost) {
    const HashingTurn turn;
    const bool minimal = cost == PasswordCost::Minimal;
    char hash[crypto_pwhash_STRBYTES];
    // The resulting string carries its salt and cost settings, which is why verifyPassword needs
    // no PasswordCost.
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("no memory to hash a password");
    return hash;
}

bool verifyPassword(const std::string& hash, std::string_view password) {
    const HashingTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomToken() {
    startSodium();
    Bytes128 bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

std::string tokenDigest(std::string_view token) {
    startSodium();
    Bytes128 digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return toHex(digest);
}

bool isSameSecret(std::string_view a, std::string_view b) {
    // sodium_memcmp reads the same number of bytes from both sides, so the sizes have to match
    // first.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace orvane::server
