#include "game/account/update/UpdateFiles.h"

#include <unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

namespace orvane::UpdateFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxEntryName = 512;
constexpr std::size_t kChunkSize = 8192;

// Empty when it cannot be read whole.
std::string currentEntryName(unzFile zip) {
    std::array<char, kMaxEntryName + 1> name{};
    unz_file_info info{};
    const bool read = unzGetCurrentFileInfo(zip, &info, name.data(), kMaxEntryName, nullptr, 0, nullptr, 0) == UNZ_OK;
    return read && info.size_filename <= kMaxEntryName ? name.data() : "";
}

bool staysInside(const fs::path& name) {
    return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

bool createFoldersOf(const std::string& name, const std::string& folder) {
    for (auto slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
        if (!createDirectory(folder + name.substr(0, slash))) return false;
    return true;
}

bool copyCurrentEntry(unzFile zip, const std::string& target) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    std::ofstream file(target, std::ios::binary);
    std::array<char, kChunkSize> chunk;
    int count = 0;
    while (file && (count = unzReadCurrentFile(zip, chunk.data(), chunk.size())) > 0)
        file.write(chunk.data(), count);
    // Closing the entry checks its CRC.
    return unzCloseCurrentFile(zip) == UNZ_OK && count == 0 && file.flush();
}

bool extractCurrentEntry(unzFile zip, const std::string& folder) {
    const auto name = currentEntryName(zip);
    if (name.empty() || !staysInside(name) || !createFoldersOf(name, folder)) return false;
    return name.ends_with('/') || copyCurrentEntry(zip, folder + name);
}

} // namespace

bool createDirectory(const std::string& path) {
    std::error_code error;
    if (fs::create_directory(path, error)) fs::permissions(path, fs::perms::all, error);
    return !error;
}

long GetLocalFileLenth(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<long>(size);
}

bool uncompress(const std::string& archive, const std::string& folder) {
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(archive.c_str()), &unzClose);
    unz_global_info info{};
    if (!zip || unzGetGlobalInfo(zip.get(), &info) != UNZ_OK) return false;

    for (uLong entry = 0; entry < info.number_entry; ++entry) {
        if (entry > 0 && unzGoToNextFile(zip.get()) != UNZ_OK) return false;
        if (!extractCurrentEntry(zip.get(), folder)) return false;
    }
    return true;
}

} // namespace orvane::UpdateFiles
