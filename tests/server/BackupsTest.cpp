/*
 * Checks which hourly backups are kept, and how the server program starts when its database is
 * lost. The first test works on names alone; the others let a server make a world, stop it, damage
 * its folder and start the program on it. Such a start must fail with a message that names the
 * backup to restore or says there is none. A start with a good backup to restore, or on a folder
 * without traces of a world, goes through.
 */
#include "server/storage/Backups.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProgram.h"
#include "tests/support/Eventually.h"

#include <filesystem>
#include <fstream>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Backups, KeepTheLastDayOfHoursAndTheLastWeekOfDays) {
    // Two names that are no hourly backups; neither may be dropped, which is the 2 in the count
    // below.
    std::vector<std::string> names{"world-before-restore-20260310-120000.db", "notes.txt"};
    const server::Seconds start = TestServer::startTime();
    for (int hour = 0; hour < 10 * 24; ++hour)
        names.push_back(server::backupName(start + hour * server::kHour));
    // The newest name comes first from here on, so the choice cannot rest on names arriving in
    // order of age.
    std::ranges::reverse(names);

    const std::vector<std::string> dropped = server::backupsToDrop(names);
    std::set<std::string> kept(names.begin(), names.end());
    for (const std::string& name : dropped)
        kept.erase(name);
    // From 10 March, 12:00 to 20 March, 11:00: the two newest days' last backups are among the hours.
    EXPECT_EQ(kept.size(), 2 + 24 + 5u);
    // The newest backup is of 20 March, 11:00, so the 24 hours reach back to 19 March, 12:00.
    // Older days keep just their 23:00 backup, back to 14 March.
    EXPECT_TRUE(kept.contains("world-2026-03-19-12.db"));
    EXPECT_FALSE(kept.contains("world-2026-03-19-11.db"));
    EXPECT_TRUE(kept.contains("world-2026-03-18-23.db"));
    EXPECT_FALSE(kept.contains("world-2026-03-18-22.db"));
    EXPECT_TRUE(kept.contains("world-2026-03-14-23.db"));
    EXPECT_FALSE(kept.contains("world-2026-03-13-23.db"));
    EXPECT_THAT(server::backupsToDrop({names.begin(), names.begin() + 24}), IsEmpty());
}

// The server backs up each hour of its clock; a database that went away stops the next start until its backup is back.
TEST(Backups, ALostDatabaseStopsTheStartAndItsBackupPutsItBack) {
    TestServer server(TestServer::kTestLimits, /*keepsBackups=*/true);
    const TestAccount account = server.createPlayer();
    server.advanceTime(server::kHour);
    const std::string folder = server.dataDirectory() + "/server/";
    const std::string backup = folder + "backups/" + server::backupName(server.now());
    // The file may appear a little after the clock has moved, so the test waits for it before it
    // stops the server.
    ASSERT_TRUE(eventually([&] { return fs::exists(backup); }));
    server.stop();

    const std::string database = folder + "world.db";
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"is missing", [&] { fs::remove(database); }},
        {"is empty", [&] { fs::resize_file(database, 0); }},
        {"file is not a database", [&] { std::ofstream(database, std::ios::binary) << std::string(4096, 'x'); }},
    };
    std::string newest = backup; // later, the one that the restored server made at its start, on its own clock
    for (const auto& [sign, lose] : losses) {
        lose();
        ServerProgram refused(server.dataDirectory(), 0, 0);
        EXPECT_THAT(refused.firstLine,
                    AllOf(StartsWith("orvane-server: "), HasSubstr(sign),
                          HasSubstr("to put back the newest good backup, of "),
                          HasSubstr(", start the server as before with --restore " + newest + "\n")));
        // Only in the first round is the newest backup the one made an hour after the test's start
        // at 12:00, so only then is its time known.
        if (newest == backup) {
            EXPECT_THAT(refused.firstLine, HasSubstr("backup, of 2026-03-10 13:00"));
        }
        EXPECT_EQ(WEXITSTATUS(refused.end(0)), EXIT_FAILURE);

        ServerProgram restored(server.dataDirectory(), 0, 0, "--restore '" + newest + "'");
        WireClient client(restored.httpPort, restored.gamePort);
        ASSERT_TRUE(client.logIn(account.name, account.password).ok()) << sign;
        EXPECT_EQ(client.logInRole()["name"], account.nickname) << sign;
        EXPECT_EQ(restored.end(SIGTERM), 0);
        // Backup names run from year to hour in fixed widths, so the greatest path in the folder
        // is the latest backup.
        for (const auto& entry : fs::directory_iterator(folder + "backups"))
            newest = std::max(newest, entry.path().string());
    }
    EXPECT_EQ(std::ranges::count_if(fs::directory_iterator(folder),
                                    [](const auto& entry) {
                                        return entry.path().filename().string().starts_with("world-before-restore-");
                                    }),
              2); // the damaged file, and the world of the last start; a missing one has nothing to set aside
}

TEST(Backups, WithoutAGoodBackupTheStartSaysSo) {
    TestServer server(TestServer::kTestLimits, /*keepsBackups=*/true);
    server.stop();
    const std::string folder = server.dataDirectory() + "/server/";
    for (const auto& entry : fs::directory_iterator(folder + "backups"))
        std::ofstream(entry.path(), std::ios::binary) << "damaged too";
    fs::remove(folder + "world.db");
    ServerProgram refused(server.dataDirectory(), 0, 0);
    EXPECT_THAT(refused.firstLine, HasSubstr("is missing, but this folder held a world; there is no good backup"));
    EXPECT_EQ(WEXITSTATUS(refused.end(0)), EXIT_FAILURE);
    // A --restore that names a file that does not exist must fail too, and not start an empty
    // world.
    EXPECT_EQ(WEXITSTATUS(ServerProgram(server.dataDirectory(), 0, 0, "--restore " + folder + "nothing.db").end(0)),
              EXIT_FAILURE);
}

// A folder from before backups were kept shows its world by the database file or its log alone.
TEST(Backups, AWorldFromBeforeBackupsIsNotReplacedInSilence) {
    TestServer server;
    server.createPlayer();
    server.stop();
    const std::string folder = server.dataDirectory() + "/server/";
    fs::remove_all(folder + "backups");
    const std::string database = folder + "world.db";
    // The log beside the database is what tells of a world in the first round, when the database
    // itself is gone.
    std::ofstream(database + "-wal", std::ios::binary) << std::string(4096, 'x');
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"is missing", [&] { fs::remove(database); }}, // its log is still there
        {"is empty",
         [&] {
             // The first round removed the database, so this creates it anew with no bytes; the
             // log goes too, which leaves the empty file as the only trace.
             std::ofstream(database, std::ios::binary);
             fs::remove(database + "-wal");
         }},
    };
    for (const auto& [sign, lose] : losses) {
        lose();
        ServerProgram refused(server.dataDirectory(), 0, 0);
        EXPECT_THAT(refused.firstLine,
                    AllOf(HasSubstr(sign), HasSubstr("this folder held a world; there is no backup of it")));
        // A server that started against expectation would run on, so it is sent SIGTERM to let the
        // test fail instead of hang.
        const bool started = refused.firstLine.starts_with("listening");
        EXPECT_EQ(WEXITSTATUS(refused.end(started ? SIGTERM : 0)), EXIT_FAILURE);
        EXPECT_FALSE(fs::exists(folder + "backups")) << sign;
    }
    // With database, log and backups all gone nothing tells of an older world, so the same folder
    // now starts as a new one.
    fs::remove(database);
    ServerProgram fresh(server.dataDirectory(), 0, 0);
    EXPECT_EQ(fresh.end(SIGTERM), 0);
}

} // namespace
} // namespace orvane::test
