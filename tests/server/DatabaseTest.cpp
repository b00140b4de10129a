#include "server/storage/Database.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvane::test {
namespace {

constexpr std::uintmax_t kPageBytes = 4096;
// At this length, the serving thread waits for the log's copier and copies the rest itself.
constexpr std::uintmax_t kLongestLogPages = 4 * 4096;

// The log is copied into the file beside the commits and started afresh, rather than grow for as long as they come.
TEST(Database, KeepsItsLogShortThroughManyCommits) {
    const TempFolder data;
    const std::string path = data.path("world.db");
    server::Database database(path);
    const std::string record(3000, 'x'); // a page each
    constexpr int kOwners = 64;
    constexpr int kCommits = 24'000; // a page of the log each, and more of them than the log may hold
    for (int commit = 0; commit < kCommits; ++commit) {
        database.begin();
        database.run("INSERT OR REPLACE INTO records VALUES (?, 'record', ?)", {commit % kOwners, record});
        database.commit();
    }
    constexpr std::uintmax_t kFrameBytes = 24 + kPageBytes;
    EXPECT_LE(std::filesystem::file_size(path + "-wal"), 32 + (kLongestLogPages + 2) * kFrameBytes);
    EXPECT_EQ(database.run("SELECT count(*) FROM records").at(0).at(0), std::to_string(kOwners));
}

} // namespace
} // namespace orvane::test
