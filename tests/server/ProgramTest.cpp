/*
 * Runs the real server executable as a child process and checks what survives a kill, which
 * conflicts stop a start, and what a failed start leaves on disk. Each test works in temporary
 * folders and learns from the child's first line of output either its ports or why it gave up.
 * Starts that must fail go through expectFailedStart, which checks that line and then the exit
 * status.
 */
#include "game/framework/utils/FileBytes.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProgram.h"

#include <filesystem>
#include <set>

namespace orvane::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// A failed ASSERT leaves only this helper, not the calling test; the temporary's destructor then
// kills a child that did start after all.
void expectFailedStart(ServerProgram&& program, const char* reason) {
    ASSERT_THAT(program.firstLine, AllOf(StartsWith("orvane-server: "), HasSubstr(reason)));
    // Signal 0 sends nothing, so this waits for the child to exit by itself. end() also expects no
    // second line of output.
    EXPECT_EQ(WEXITSTATUS(program.end(0)), EXIT_FAILURE);
}

TEST(Program, LosesNothingAcknowledgedWhenKilled) {
    const TempFolder data;
    ServerProgram first(data);
    WireClient client(first.httpPort, first.gamePort);
    client.signUp("stargazer", "secret");
    client.logInRole();
    client.request(msg::Nickname, {{"userId", client.userId}, {"token", client.token}, {"nickName", "观星者"}});
    client.logInRole(5);
    for (const int wave : {1, 2})
        ASSERT_TRUE(client.request(msg::FightSettlement, wonWave(10001, wave)).ok());
    ASSERT_TRUE(client.request(msg::GiftCode, {{"code", "ORVANE"}}).ok());
    // Taken before the level-up, so the edits to it below are exactly what the last acknowledged
    // request changed.
    Json::Value expected = client.logInRole().data();
    const WireReply last = client.request(msg::HeroLevelUp, {{"pedestalType", 0}, {"levelNumber", 1}});
    // SIGKILL leaves no chance to write anything more, so whatever a reply has confirmed must
    // already be recoverable from the data folder.
    first.end(SIGKILL);

    // The client was built with the first server's ports, so the second must listen on the same
    // ones for it to reconnect.
    ServerProgram second(data, first.httpPort, first.gamePort);
    client.disconnect();
    ASSERT_TRUE(client.logInRole().ok());
    expected["gold"] = last["changeInfo"]["gold"];
    expected["pedestal"][0]["level"] = 2;
    expected["pedestal"][0]["autoatk"] = last["autoatk"];
    expected["timestamp"] = client.payload["timestamp"];
    EXPECT_EQ(client.payload, expected);
    EXPECT_TRUE(client.request(msg::GiftCode, {{"code", "ORVANE"}}).refused());
    EXPECT_TRUE(client.logIn("stargazer", "secret").ok());
    EXPECT_EQ(second.end(SIGTERM), 0);
}

TEST(Program, WillNotShareAPortOrADatabase) {
    const TempFolder data, otherData;
    const ServerProgram running(data);
    // Each start collides in one way only: a fresh folder with one taken port, then the used
    // folder with no port asked for.
    expectFailedStart(ServerProgram(otherData, running.httpPort, 0), "in use");
    expectFailedStart(ServerProgram(otherData, 0, running.gamePort), "in use");
    expectFailedStart(ServerProgram(data), "locked");
}

TEST(Program, PutsNoBackupBackUnderARunningServer) {
    const TempFolder data, otherData;
    // One short run creates the database that serves as the backup below.
    ServerProgram(otherData).end(SIGTERM);
    const ServerProgram running(data);
    const auto files = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.path("server")))
            names.insert(entry.path().filename());
        return names;
    };
    const std::set<std::string> before = files();
    expectFailedStart(ServerProgram(data, 0, 0, "--restore '" + otherData.path("server/world.db") + "'"),
                      "cannot put back");
    EXPECT_EQ(files(), before);
}

TEST(Program, LeavesADatabaseThatItCannotReadUntouched) {
    const TempFolder data;
    const std::string path = data.path("server/world.db");
    ServerProgram(data).end(SIGTERM);
    const std::string sound = readFileBytes(path);
    constexpr std::size_t kPage = 4096, kVersionByte = 63;

    // In turn: a file of 4096 'x', a file whose bytes 4096 to 8191 are overwritten while its first
    // page stays intact, and one that differs in the single byte at offset 63.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(kPage, 'x'), "not a database"},
        {std::string(sound).replace(kPage, kPage, kPage, 'x'), "database"},
        {std::string(sound).replace(kVersionByte, 1, 1, '\x7F'), "another version"},
    };
    for (const auto& [bytes, reason] : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the program opens it.
        std::ofstream(path, std::ios::binary) << bytes;
        expectFailedStart(ServerProgram(data), reason);
        EXPECT_TRUE(readFileBytes(path) == bytes) << reason;
    }
}

} // namespace
} // namespace orvane::test
