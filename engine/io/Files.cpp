/*
 * Resolves relative paths by trying the search folders in order, and replaces files by way of a
 * temporary neighbour. exists, fullPath and read all rest on locate, where the first match wins
 * and an empty result means not found. The search list and the writable folder share one mutex,
 * which is held only to copy or change them and not while the disk is consulted.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "engine/io/WriteAll.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::mutex mutex;
    std::vector<std::string> search;
    std::string writable;
};

Folders& folders() {
    static Folders instance;
    return instance;
}

// The final slash lets locate join by plain appending: "data" becomes "data/", then "data/a.png".
// An empty path stays empty, since a slash would turn it into the root.
std::string asFolder(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string locate(std::string_view path) {
    if (path.starts_with('/')) return isFile(std::string(path)) ? std::string(path) : std::string();
    for (std::string candidate : Files::searchPaths()) {
        if (isFile(candidate.append(path))) return candidate;
    }
    return {};
}

} // namespace

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    const std::lock_guard lock(folders().mutex);
    folders().search.clear();
    for (const auto& path : paths)
        folders().search.push_back(asFolder(path));
}

std::vector<std::string> Files::searchPaths() {
    const std::lock_guard lock(folders().mutex);
    return folders().search;
}

void Files::prependSearchPath(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    auto& search = folders().search;
    // Dropping the old entry first makes this a move to the front instead of a duplicate. Both
    // sides are in asFolder form, so "mods" also matches "mods/".
    std::erase(search, asFolder(folder));
    search.insert(search.begin(), asFolder(folder));
}

bool Files::setWritablePath(const std::string& folder) {
    std::error_code error;
    const auto path = fs::absolute(folder, error);
    if (!error) fs::create_directories(path, error);
    // This replaces the permissions, so a folder that already existed loses its group and other
    // rights too.
    if (!error) fs::permissions(path, fs::perms::owner_all, error);
    if (error) return false;

    const std::lock_guard lock(folders().mutex);
    folders().writable = asFolder(path.string());
    return true;
}

std::string Files::writablePath() {
    const std::lock_guard lock(folders().mutex);
    return folders().writable;
}

bool Files::exists(std::string_view path) {
    return !locate(path).empty();
}

std::string Files::fullPath(std::string_view path) {
    auto found = locate(path);
    if (found.empty()) reportMissing("file", path);
    return found;
}

std::optional<std::string> Files::read(std::string_view path) {
    // Opening at the end makes tellg the file's size. For a file that was not found the path is
    // empty, the open fails and the result is nullopt.
    std::ifstream file(fullPath(path), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

bool Files::writeAtomically(const std::string& fullPath, std::string_view bytes) {
    // mkostemp overwrites the X's in place, so draft then holds the real name. The draft sits
    // beside its target because rename cannot cross file systems.
    std::string draft = fullPath + ".XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;

    // The bytes must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    const bool written = writeAll(file, bytes) && ::fdatasync(file) == 0;
    ::close(file);
    if (written && ::rename(draft.c_str(), fullPath.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

} // namespace engine
