/*
 * Reads a JSON settings file into a Settings value and holds the one installed for the process.
 * load checks the entries and throws at the first bad one, but installs nothing; that takes a
 * separate call to install. Before that call, current gives default settings with empty texts.
 */
#include "game/framework/data/Settings.h"

#include "game/framework/utils/FileBytes.h"
#include "game/framework/utils/JsonText.h"

#include <stdexcept>

namespace orvane {
namespace {

constexpr std::size_t kDigitsPerWord = 8;

// Built on first use. install assigns into this same object, so references handed out by current
// stay valid and show the new values.
Settings& installed() {
    static Settings settings;
    return settings;
}

std::optional<TeaKey> parseKey(const std::string& digits) {
    TeaKey key;
    if (digits.size() != key.size() * kDigitsPerWord) return std::nullopt;
    // stoul would accept signs, blanks and an "0x" prefix and stop quietly at a bad character, so
    // the digits are checked beforehand.
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<unsigned>(std::stoul(digits.substr(i * kDigitsPerWord, kDigitsPerWord), nullptr, 16));
    return key;
}

} // namespace

Settings Settings::load(const std::string& path) {
    const auto file = parseJson(readFileBytes(path));
    if (!file || !file->isObject()) throw std::runtime_error("cannot read the settings in " + path);

    const auto text = [&](const std::string& name) {
        const Json::Value& value = (*file)[name];
        // A missing name yields a null value, which fails the string test just as a number does.
        if (!value.isString() || value.asString().empty()) throw std::runtime_error(path + " has no " + name);
        return value.asString();
    };
    const auto key = parseKey(text("teaKey"));
    if (!key) throw std::runtime_error("teaKey in " + path + " is not 32 hexadecimal digits");
    return {*key, text("signingText"), text("centralServer")};
}

const Settings& Settings::current() {
    return installed();
}

void Settings::install(Settings settings) {
    installed() = std::move(settings);
}

} // namespace orvane
