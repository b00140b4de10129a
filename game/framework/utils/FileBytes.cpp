/*
 * Copies a file's raw bytes through its stream buffer into a string, without newline translation.
 */
#include "game/framework/utils/FileBytes.h"

#include <fstream>
#include <sstream>

namespace orvane {

std::string readFileBytes(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

} // namespace orvane
