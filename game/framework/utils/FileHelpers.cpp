/*
 * Reads, writes and deletes save files under relative paths, and converts small pieces of text and
 * numbers. Each save helper first passes its path through getWriteableFullPath, so a file written
 * as "/a" is found again as "a".
 */
#include "game/framework/utils/FileHelpers.h"

#include "game/framework/net/ByteBuffer.h"
#include "game/framework/utils/FileBytes.h"
#include "game/framework/utils/StringFormat.h"

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace orvane {

const char* fullpathFromRelatePath(const char* path) {
    // The result points into the argument and lives no longer than it does.
    return *path == '/' ? path + 1 : path;
}

std::string getWriteableFullPath(const std::string& path) {
    return fullpathFromRelatePath(path.c_str());
}

bool writeSaveData(const std::string& path, const void* data, std::size_t length) {
    std::ofstream file(getWriteableFullPath(path), std::ios::binary);
    file.write(static_cast<const char*>(data), static_cast<std::streamsize>(length));
    // Flushing before the test brings errors from still-buffered bytes into the result; a failed
    // open also gives false.
    return file.flush().good();
}

std::unique_ptr<ByteBuffer> readSaveData(const std::string& path) {
    const std::string file = getWriteableFullPath(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return nullptr;
    const std::string bytes = readFileBytes(file);
    // readFileBytes returns empty for an unreadable file, so the size tells that apart from a file
    // that really is empty.
    if (bytes.size() != size) return nullptr;
    return std::make_unique<ByteBuffer>(bytes.data(), 0, static_cast<int>(bytes.size()));
}

void deleteSaveData(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(getWriteableFullPath(path), ignored);
}

void makeDirectory(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
}

std::string byteToHexStr(const unsigned char* data, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += StringFormat::format("%02X", data[i]);
    return text;
}

std::vector<std::string> splitStr(std::string_view text) {
    std::vector<std::string> pieces;
    StringFormat::split(pieces, text, ",");
    pieces.pop_back();
    return pieces;
}

double distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

unsigned long msNextPOT(unsigned long n) {
    // 5 gives 8, 8 stays 8 and 0 gives 1.
    return std::bit_ceil(n);
}

} // namespace orvane
