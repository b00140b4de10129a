/*
 * Takes bytes through save, load and delete in a temporary folder, and expects a false result
 * while the parent folder is absent and again after deletion.
 */
#include "game/framework/utils/FileHelpers.h"

#include "game/framework/net/ByteBuffer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

TEST(FileHelpers, SaveDataGoesRoundAndFailuresAreReported) {
    const TempFolder folder;
    const std::string path = "/" + folder.path("a/b/save"); // the helpers drop one leading slash
    // The explicit length keeps the embedded NUL, so a helper that stopped at it would lose the y.
    const std::string bytes("x\0y", 3);
    EXPECT_FALSE(writeSaveData(path, bytes.data(), bytes.size()));

    makeDirectory(folder.path("a/b"));
    ASSERT_TRUE(writeSaveData(path, bytes.data(), bytes.size()));
    const auto saved = readSaveData(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(std::string(saved->getBuffer(), saved->remaining()), bytes);

    deleteSaveData(path);
    EXPECT_FALSE(readSaveData(path));
}

} // namespace
} // namespace orvane::test
