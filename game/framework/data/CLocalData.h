#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Every key of the local data store.
namespace localkey {
constexpr const char* kAccount = "0";
constexpr const char* kPassword = "1"; // only through the secret accessors
constexpr const char* kPackageVersion = "2";
constexpr const char* kResourceVersion = "3";
constexpr const char* kDownloadedVersion = "4";

// These belong to the logged-in user, whose id they begin with.
std::string lastServer();
std::string formationRow(int row); // rows count from 0
std::string bossFightLost();
std::string skillCoolDownStamp(int skillId);
std::string skillCoolDownLeft(int skillId);
std::string adCoolDownStamp();
std::string adCoolDownLeft();
} // namespace localkey

// Small values that survive a restart, lightly scrambled in the engine's key-value store. A value that is missing,
// empty or damaged reads as the fallback. Holds no state, and may be used from any thread.
class CLocalData {
public:
    static const CLocalData* getInstance();

    void setBoolForKeyValue(const std::string& key, bool value) const;
    void setIntegerForKeyValue(const std::string& key, int value) const;
    void setFloatForKeyValue(const std::string& key, float value) const;
    // A text longer than 255 bytes does not fit the scramble: it is refused and logged, and the old value stays.
    void setStringForKeyValue(const std::string& key, const std::string& value) const;

    bool getBoolForKeyValue(const std::string& key, bool fallback = false) const;
    int getIntegerForKeyValue(const std::string& key, int fallback = 0) const;
    // Reads a number that was stored as text, such as a time stamp; 0 when there is none.
    std::int64_t getLongForKeyValue(const std::string& key) const;
    float getFloatForKeyValue(const std::string& key, double fallback = 0.0) const;
    std::string getStringForKeyValue(const std::string& key, const std::string& fallback = "") const;

    // The scramble is no protection: these two encrypt under the platform's protected key first.
    void setSecretForKeyValue(const std::string& key, const std::string& secret) const;
    std::string getSecretForKeyValue(const std::string& key) const;

    static std::string EncryptData(std::string_view text);
    static std::string CrevasseData(std::string_view scrambled);
};

} // namespace orvane
