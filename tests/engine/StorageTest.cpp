/*
 * Checks file lookup, the key-value store and sealed secrets on the real disk, in a temporary
 * folder that belongs to the test. The store tests write through one object and read through
 * another, so they compare what reached the file and not what an object remembers.
 */
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/ProtectedStorage.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    Storage() { EXPECT_TRUE(Files::setWritablePath(folder.path("saves"))); }

    // Stays ahead of storePath, whose initializer already asks it for a path.
    orvane::test::TempFolder folder;
    const std::string storePath = folder.path("saves/test.store");
};

TEST_F(Storage, TheFirstSearchPathHidesTheOthers) {
    fs::create_directories(folder.path("base"));
    fs::create_directories(folder.path("update"));
    Files::writeAtomically(folder.path("base/a"), "old");
    Files::writeAtomically(folder.path("base/b"), "kept");
    // The length is given because the literal holds a zero byte; as a plain C string it would end
    // after "new".
    Files::writeAtomically(folder.path("update/a"), std::string("new\0er", 6));

    Files::setSearchPaths({folder.path("base")});
    EXPECT_EQ(Files::read("a"), "old");
    Files::prependSearchPath(folder.path("update"));
    EXPECT_EQ(Files::read("a"), std::string("new\0er", 6));
    EXPECT_EQ(Files::read("b"), "kept");
    EXPECT_EQ(Files::read("c"), std::nullopt);
    EXPECT_FALSE(Files::exists("")) << "a folder is not a file";
}

TEST_F(Storage, OnlyTheOwnerCanReadWhatIsSaved) {
    KeyValueStore(storePath).setString("key", "value");
    ProtectedStorage::seal("secret");

    EXPECT_EQ(fs::status(Files::writablePath()).permissions(), fs::perms::owner_all);
    for (const auto& path : {storePath, Files::writablePath() + "device.key"})
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write) << path;
}

TEST_F(Storage, AKillAtAnyByteOfAWriteLosesThatWriteAlone) {
    KeyValueStore(storePath).setBool("music", false);
    KeyValueStore(storePath).setString("name", "old");
    // The size before the last write is the shortest cut to try: up to here the file holds only
    // finished writes.
    const auto before = fs::file_size(storePath);
    KeyValueStore(storePath).setString("name", "new");
    const auto journal = *Files::read(storePath);

    for (auto length = before; length <= journal.size(); ++length) {
        Files::writeAtomically(storePath, journal.substr(0, length));
        // One more write on the cut file shows that a torn tail does not swallow what is stored
        // after it.
        KeyValueStore(storePath).setString("later", "written");

        const KeyValueStore store(storePath);
        EXPECT_EQ(store.getString("name"), length == journal.size() ? "new" : "old");
        EXPECT_EQ(store.getString("later"), "written");
        EXPECT_FALSE(store.getBool("music", true));
    }
}

TEST_F(Storage, ManyWritesFromManyThreadsAreKeptInABoundedFile) {
    constexpr int kWrites = 20000;
    {
        KeyValueStore store(storePath);
        store.setString("gone", "soon");
        store.setString("gone", "");
        // Declared after the store, so its threads are joined before the store is destroyed.
        std::vector<std::jthread> writers;
        for (const char* key : {"a", "b", "c"})
            writers.emplace_back([&store, key] {
                for (int value = 1; value <= kWrites; ++value)
                    store.setString(key, std::to_string(value));
            });
    }
    const KeyValueStore store(storePath);
    for (const char* key : {"a", "b", "c"})
        EXPECT_EQ(store.getString(key), std::to_string(kWrites));
    EXPECT_EQ(store.getString("gone", "fallback"), "fallback");
    // The digits and keys of the 60,000 writes alone come to 326,682 bytes. Two more bytes per
    // write would break the limit if all of them stayed in the file.
    EXPECT_LT(fs::file_size(storePath), 400'000u);
}

TEST_F(Storage, ASecretOpensOnlyUnalteredAndOnItsOwnDevice) {
    const auto sealed = ProtectedStorage::seal("hunter22");
    // The same text seals differently each time, so equal secrets cannot be found by comparing
    // sealed ones.
    EXPECT_NE(sealed, ProtectedStorage::seal("hunter22"));
    EXPECT_EQ(ProtectedStorage::open(sealed), "hunter22");

    auto altered = sealed;
    // Swaps in whichever letter is not there, so the text surely changes but remains valid base64.
    altered[40] = altered[40] == 'A' ? 'B' : 'A';
    for (const std::string& text : {altered, sealed.substr(0, 20), std::string("not base64!"), std::string()})
        EXPECT_EQ(ProtectedStorage::open(text), std::nullopt) << text;

    // device.key lies in the writable folder, so another folder amounts to another device.
    Files::setWritablePath(folder.path("other device"));
    EXPECT_EQ(ProtectedStorage::open(sealed), std::nullopt);
}

} // namespace
} // namespace engine
