#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// Where the programs find their files when the command line does not say.
namespace orvane::installation {

// The folder above the running program's own.
inline std::filesystem::path root() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

inline std::string assetsDirectory() {
    return root() / "assets";
}

inline std::string settingsFile() {
    return root() / "settings.json";
}

inline std::string defaultDataDirectory() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::string(dataHome) + "/orvane";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/orvane";
}

} // namespace orvane::installation
