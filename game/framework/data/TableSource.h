#pragma once

#include "game/framework/utils/TEACrypt.h"

#include <functional>
#include <mutex>
#include <string>

namespace orvane {

// Where a registry's tables come from: its file access, its one cipher, and the lock that serialises loading.
// The registry owns it, and it outlives the tables.
struct TableSource {
    // Gives the bytes of a path such as "Data/UNIT.d"; empty when the file is missing.
    std::function<std::string(const std::string& path)> readFile;
    TEACrypt cipher;
    std::mutex loading;
};

} // namespace orvane
