/*
 * Writes diagnostics as single lines to standard error and remembers which missing things were
 * already named. reportMissing builds "kind name", and a set that is never emptied lets only the
 * first sighting through to the log and to the untaken list, which takeMissingReports hands over
 * and empties. One mutex guards both collections; writeLine does not take it, so logging while it
 * is held cannot deadlock.
 */
#include "engine/core/Log.h"

#include "engine/core/Immortal.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

struct MissingThings {
    std::mutex mutex;
    std::set<std::string> known;
    std::vector<std::string> untaken;
};

MissingThings& missingThings() {
    static Immortal<MissingThings> things;
    return things.value;
}

void writeLine(std::string_view level, std::string_view tag, std::string_view message) {
    // One write per line keeps the lines of different threads apart.
    const std::string line = std::string(level).append(" [").append(tag).append("] ").append(message).append("\n");
    std::fputs(line.c_str(), stderr);
}

} // namespace

void logInfo(std::string_view tag, std::string_view message) {
    writeLine("info", tag, message);
}

void logError(std::string_view tag, std::string_view message) {
    writeLine("error", tag, message);
}

void reportMissing(std::string_view kind, std::string_view name) {
    std::string report = std::string(kind).append(" ").append(name);
    auto& things = missingThings();
    const std::lock_guard lock(things.mutex);
    // A second "file a.png" stops here, even if the first report has been taken since.
    if (!things.known.insert(report).second) return;
    logError("missing", report);
    things.untaken.push_back(std::move(report));
}

std::vector<std::string> takeMissingReports() {
    auto& things = missingThings();
    const std::lock_guard lock(things.mutex);
    return std::exchange(things.untaken, {});
}

} // namespace engine
