#pragma once

#include <string>

namespace orvane {

// The whole file; empty when it cannot be read.
std::string readFileBytes(const std::string& path);

} // namespace orvane
