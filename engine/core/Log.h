#pragma once

#include <string>
#include <string_view>
#include <vector>

// Diagnostics, one line each on standard error. Safe on any thread.
namespace engine {

void logInfo(std::string_view tag, std::string_view message);
void logError(std::string_view tag, std::string_view message);

// Logs, once per name, that something was asked for and is not there: `reportMissing("file", path)`.
// Do not report a mere "does it exist" check.
void reportMissing(std::string_view kind, std::string_view name);
// What was reported since the last call, as "kind name".
std::vector<std::string> takeMissingReports();

} // namespace engine
