/*
 * Keeps small values in the engine's key-value store as scrambled text. The typed setters turn
 * their value into text and pass through setStringForKeyValue(), and the typed getters come back
 * through getStringForKeyValue(), so the key prefix, the length limit and the scramble each have
 * one place. Secrets take the same path after being sealed. An empty text stands for a missing
 * value throughout.
 */
#include "game/framework/data/CLocalData.h"

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/ProtectedStorage.h"
#include "game/framework/utils/StringFormat.h"

namespace orvane {
namespace {

// The largest length that one pair of hexadecimal digits can hold.
constexpr std::size_t kMaxValueLength = 255;
// Each byte is stored as two hexadecimal pairs: the text's length, and the byte XOR that length.
constexpr std::size_t kPairLength = 2;
constexpr std::size_t kGroupLength = 2 * kPairLength;

std::string storeKey(const std::string& key) {
    return "data_" + key;
}

unsigned pairAt(std::string_view scrambled, std::size_t at) {
    return StringFormat::hex2dec(scrambled.substr(at, kPairLength));
}

} // namespace

const CLocalData* CLocalData::getInstance() {
    static constexpr CLocalData instance;
    return &instance;
}

void CLocalData::setBoolForKeyValue(const std::string& key, bool value) const {
    setIntegerForKeyValue(key, value);
}

void CLocalData::setIntegerForKeyValue(const std::string& key, int value) const {
    setStringForKeyValue(key, std::to_string(value));
}

// Six decimals are kept: 0.1234567 is stored as 0.123457, and 0.0000001 reads back as 0.
void CLocalData::setFloatForKeyValue(const std::string& key, float value) const {
    setStringForKeyValue(key, StringFormat::format("%f", value));
}

void CLocalData::setStringForKeyValue(const std::string& key, const std::string& value) const {
    if (value.size() > kMaxValueLength) return engine::logError("CLocalData", "value too long for key " + key);
    engine::KeyValueStore::shared().setString(storeKey(key), EncryptData(value));
}

bool CLocalData::getBoolForKeyValue(const std::string& key, bool fallback) const {
    return getIntegerForKeyValue(key, fallback) != 0;
}

int CLocalData::getIntegerForKeyValue(const std::string& key, int fallback) const {
    const std::string text = getStringForKeyValue(key);
    return text.empty() ? fallback : StringFormat::toInt(text);
}

std::int64_t CLocalData::getLongForKeyValue(const std::string& key) const {
    return StringFormat::toLong(getStringForKeyValue(key));
}

float CLocalData::getFloatForKeyValue(const std::string& key, double fallback) const {
    const std::string text = getStringForKeyValue(key);
    return static_cast<float>(text.empty() ? fallback : StringFormat::toDouble(text));
}

// A stored empty text can't be told from a missing one, so both give the fallback.
std::string CLocalData::getStringForKeyValue(const std::string& key, const std::string& fallback) const {
    std::string text = CrevasseData(engine::KeyValueStore::shared().getString(storeKey(key)));
    return text.empty() ? fallback : text;
}

// The limit of 255 bytes applies to the sealed form, not to the secret itself. An empty secret is
// stored unsealed and so erases the old one.
void CLocalData::setSecretForKeyValue(const std::string& key, const std::string& secret) const {
    setStringForKeyValue(key, secret.empty() ? "" : engine::ProtectedStorage::seal(secret));
}

// A secret that can't be opened reads as empty, just like one that was never set.
std::string CLocalData::getSecretForKeyValue(const std::string& key) const {
    const std::string sealed = getStringForKeyValue(key);
    return sealed.empty() ? "" : engine::ProtectedStorage::open(sealed).value_or("");
}

// "abc" has length 3 and becomes 0362 0361 0360 without the spaces: 61 XOR 03 is 62, and so on.
// The length must fit a byte, which setStringForKeyValue() ensures for stored values.
std::string CLocalData::EncryptData(std::string_view text) {
    const auto length = static_cast<unsigned char>(text.size());
    std::string scrambled;
    for (const unsigned char byte : text.substr(0, length))
        scrambled += StringFormat::format("%02x%02x", length, byte ^ length);
    return scrambled;
}

std::string CLocalData::CrevasseData(std::string_view scrambled) {
    std::string text;
    // The first pair tells how many groups there must be: 03 demands 12 characters. This rejects
    // cut or padded text and keeps the loop's reads inside it.
    if (scrambled.size() != kGroupLength * pairAt(scrambled, 0)) return text;
    for (std::size_t at = 0; at < scrambled.size(); at += kGroupLength)
        text += static_cast<char>(pairAt(scrambled, at) ^ pairAt(scrambled, at + kPairLength));
    return text;
}

} // namespace orvane
