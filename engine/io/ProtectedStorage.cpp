/*
 * Encrypts strings with libsodium's secretbox under one key kept in a file, and carries the result
 * as Base64 text. seal() lays the bytes out as nonce, authentication tag and ciphertext, and
 * open() depends on that same layout. Both get their key from deviceKey(), which also starts
 * libsodium before anything else uses it.
 */
#include "engine/io/ProtectedStorage.h"

#include "engine/io/Files.h"

#include <sodium.h>

#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kKeyFileName = "device.key";
constexpr int kEncoding = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag, so a secret of 10 bytes makes a box of 50.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium has no source of randomness");
}

std::string randomBytes(std::size_t count) {
    startSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::optional<std::string> deviceKey() {
    // Without the lock, two first calls could each make a key, and texts sealed under the
    // overwritten one could not be opened.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    startSodium();

    const auto path = Files::writablePath() + kKeyFileName;
    if (Files::exists(path)) {
        auto key = Files::read(path);
        // An existing key that cannot be read is reported as missing, not replaced, since a new
        // key would orphan all that was sealed before.
        if (!key || key->size() == crypto_secretbox_KEYBYTES) return key;
    }
    auto key = randomBytes(crypto_secretbox_KEYBYTES);
    if (!Files::writeAtomically(path, key)) return std::nullopt;
    return key;
}

} // namespace

std::string ProtectedStorage::seal(std::string_view secret) {
    auto key = deviceKey();
    if (!key) return {};

    // A fresh nonce each time, because one must not repeat under the same key.
    auto box = randomBytes(kNonceSize);
    box.resize(kOverhead + secret.size());
    crypto_secretbox_easy(bytesOf(box) + kNonceSize, bytesOf(secret), secret.size(), bytesOf(box), bytesOf(*key));

    std::string text(sodium_base64_encoded_len(box.size(), kEncoding), '\0');
    return sodium_bin2base64(text.data(), text.size(), bytesOf(box), box.size(), kEncoding);
}

std::optional<std::string> ProtectedStorage::open(std::string_view sealed) {
    if (sealed.empty()) return std::nullopt;
    auto key = deviceKey();
    std::string box(sealed.size(), '\0');
    std::size_t size = 0;
    const bool decoded = sodium_base642bin(bytesOf(box), box.size(), sealed.data(), sealed.size(), nullptr, &size,
                                           nullptr, kEncoding) == 0;
    // The size test also keeps the subtraction below from wrapping round.
    if (!key || !decoded || size < kOverhead) return std::nullopt;

    std::string secret(size - kOverhead, '\0');
    if (crypto_secretbox_open_easy(bytesOf(secret), bytesOf(box) + kNonceSize, size - kNonceSize, bytesOf(box),
                                   bytesOf(*key)) != 0)
        return std::nullopt;
    return secret;
}

std::string ProtectedStorage::randomHex(std::size_t digits) {
    auto text = randomBytes(digits);
    for (char& digit : text)
        digit = "0123456789abcdef"[digit & 0xf];
    return text;
}

} // namespace engine
