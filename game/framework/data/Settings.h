#pragma once

#include "game/framework/utils/TEACrypt.h"

#include <string>

namespace orvane {

// What an installation supplies in settings.json. The game and its server must read the same keys.
struct Settings {
    TeaKey teaKey{};           // enciphers the protocol and the tables
    std::string signingText;   // ends the signed text of central-server requests
    std::string centralServer; // "host:port"

    // Throws std::runtime_error with one line that says what is wrong with the file.
    static Settings load(const std::string& path);

    // The module's settings, installed by the host before the module starts. A server keeps a copy of its own.
    static const Settings& current();
    static void install(Settings settings);
};

} // namespace orvane
