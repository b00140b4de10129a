#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds resource files along the search paths and keeps the folder the game may write to. An absolute path stands for
// itself. Folders are always given back with a final '/'. Safe to call from any thread.
class Files {
public:
    Files() = delete;

    static void setSearchPaths(const std::vector<std::string>& folders);
    static std::vector<std::string> searchPaths();
    // Makes the folder the first one searched, so that its files hide those of the same name further back.
    static void prependSearchPath(const std::string& folder);

    // Creates the folder for its owner alone; false when that fails.
    static bool setWritablePath(const std::string& folder);
    static std::string writablePath();

    static bool exists(std::string_view path);
    // Where the file is on disk. A file that is nowhere is reported as missing and gives the empty text.
    static std::string fullPath(std::string_view path);
    // The whole file. A file that is nowhere is reported as missing.
    static std::optional<std::string> read(std::string_view path);

    // Replaces the file in one step, readable by its owner alone: a crash leaves the old or the new content.
    static bool writeAtomically(const std::string& fullPath, std::string_view bytes);
};

} // namespace engine
