/*
 * Drives the update from the login screen against a loopback server, through to extracted files, a
 * finished download or an offer to retry. A test publishes a package, may plant files in the
 * storage folder, calls check and then awaits a text on the screen. Server handlers and test share
 * the version, the package and the recorded requests, guarded by a mutex in the handlers and in
 * publish. The results are read from the storage folder, the game version and the byte ranges that
 * were asked for.
 */
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/LoadingBar.h"
#include "game/account/EntryPoints.h"
#include "game/account/login/LayerLogin.h"
#include "game/account/update/LayerUpgrade.h"
#include "game/account/update/UpgradeController.h"
#include "game/account/update/UpgradeManager.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/net/JsonObject.h"
#include "game/framework/utils/MD5Checksum.h"
#include "game/framework/utils/SystemUtils.h"
#include "tests/support/Journey.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <zip.h>

namespace orvane::test {
namespace {

using namespace std::chrono_literals;
using engine::Files;

// The name contains the published version 2.0. A file planted under it counts as the beginning of
// a download.
constexpr const char* kArchive = "selbin_upgrade_pkg_2.0.zip";

// Entries are stored without compression. Otherwise 300,000 equal bytes would shrink to almost
// nothing and there would be no 90,000 bytes to cut off for the resume test. The zip must be
// closed before it is read, since closing writes its directory.
std::string zipOf(const std::map<std::string, std::string>& entries) {
    const TempFolder folder;
    zipFile zip = zipOpen(folder.path("a.zip").c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_NO_COMPRESSION);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return Files::read(folder.path("a.zip")).value();
}

// The login screen of the real game, with a loopback server that publishes whatever the test likes.
class HotUpdate : public Journey {
protected:
    void SetUp() override {
        http.Get("/version", [this](const auto& request, auto& response) {
            const std::lock_guard lock(mutex);
            query = request.get_param_value("data");
            response.body = JsonObject{{"result", true}, {"data", version}}.toText();
        });
        // Each request leaves its Range header in the list; an empty string means that the whole
        // file was asked for.
        http.Get("/package", [this](const auto& request, auto& response) {
            const std::lock_guard lock(mutex);
            ranges.push_back(request.get_header_value("Range"));
            response.set_content(package, "application/zip");
        });
        http.start();
        player.launch().waitFor("Btn_Login").advance(1);
        manager().setVersionFileUrl(http.url("/version"));
    }

    // Size and checksum describe the given bytes truthfully. A test that needs a false or odd
    // field overwrites it afterwards.
    void publish(UPGRADE_TYPE type, const std::string& bytes) {
        const std::lock_guard lock(mutex);
        package = bytes;
        version = {{"publishTyp", type},
                   {"publish", true},
                   {"newVersion", "2.0"},
                   {"packSize", bytes.size()},
                   {"download", http.url("/package")},
                   {"diffMD5", MD5Checksum::GetMD5OfString(bytes)}};
    }

    // The layer is found as the grandparent of a button, and the cast to a reference throws if the
    // layout no longer nests that way. The login button must be gone as soon as the check begins.
    void check() {
        dynamic_cast<LayerLogin&>(*player.node("Btn_NewUser").getParent()->getParent()).checkUpdate();
        EXPECT_FALSE(player.has("Btn_Login"));
        player.advance(0.1);
    }

    // Transfers take real time, which the game's clock knows nothing of.
    void await(std::string_view text) {
        // The deadline runs on the real clock, while each turn moves the game by 0.02 seconds and
        // then sleeps a millisecond for the transfer to get on. The final call looks once more
        // with no time left to wait.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!player.advance(0.02).sees(text) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        player.waitForText(text, 0);
    }

    static UpgradeManager& manager() { return *UpgradeController::getInstance()->getUpgradeManager(); }
    static std::string inFolder(const std::string& name) { return manager().getStoragePath() + name; }

    const std::string big = std::string(300'000, 'x');
    std::mutex mutex;
    JsonObject version;
    std::string package;
    std::string query;
    std::vector<std::string> ranges;
    // Declared last and so destroyed first, before the mutex and the data that its handlers use.
    LoopbackHttp http;
};

TEST_F(HotUpdate, NothingPublishedOnTheRealServerEmptiesTheFolder) {
    manager().setVersionFileUrl(SystemUtils::getVERSION_INFO_URL());
    // A file from earlier lies in the storage folder. It must be gone after a check that leads
    // back to the login button.
    Files::writeAtomically(inFolder("stale"), "old");
    check();
    player.tap("Btn_Login");
    EXPECT_FALSE(Files::exists(inFolder("stale")));
}

TEST_F(HotUpdate, ResourcesResumeExtractAndHideTheInstalledOnes) {
    // The entries cover a file that the game already has, one in nested folders that must be
    // created, and a bare folder.
    publish(UPGRADE_TYPE::Resources, zipOf({{"Data/UNIT.d", "newer"}, {"a/b/big", big}, {"empty/", ""}}));
    Files::writeAtomically(inFolder(kArchive), package.substr(0, 90'000));
    check();
    // The offer gives the size of the whole archive, not of what is still missing: 300,000 bytes
    // plus the zip's headers, divided by 1024 and rounded down, is 293.
    EXPECT_EQ(player.text("Lab_Size"), "293KB");
    player.screenshot("update-offer").tap("立即更新");
    await("登录游戏");

    EXPECT_THAT(query, testing::HasSubstr(R"("installId":"1.0.0")"));
    EXPECT_THAT(ranges, testing::ElementsAre("bytes=90000-"));
    // The plain name now leads to the downloaded file instead of the installed one.
    EXPECT_EQ(Files::read("Data/UNIT.d"), "newer");
    EXPECT_EQ(Files::read("a/b/big"), big);
    EXPECT_FALSE(Files::exists(inFolder(kArchive)));

    // The higher version wins: the downloaded 2.0 over an installed 1.0.0, but an installed 3.0.0
    // over the downloaded 2.0.
    Java_com_kavlo_selbin_AppActivity_writeVersion(nullptr, nullptr, "1.0.0");
    EXPECT_EQ(SystemUtils::getGameVersion(), "2.0");
    Java_com_kavlo_selbin_AppActivity_writeVersion(nullptr, nullptr, "3.0.0");
    EXPECT_EQ(SystemUtils::getGameVersion(), "3.0.0");
}

TEST_F(HotUpdate, WrongChecksumDeletesTheFileAndTheRetryStartsAfresh) {
    publish(UPGRADE_TYPE::Resources, zipOf({{"big", big}}));
    version.set("packSize", 0);
    // These 23 bytes pass for a partial download, so the first request starts at byte 23 and the
    // joined file fails its checksum. The retry finds no file and sends no range.
    Files::writeAtomically(inFolder(kArchive), "not the published bytes");
    CLocalData::getInstance()->setStringForKeyValue(localkey::kDownloadedVersion, "2.0");
    check();
    player.tap("Btn_Npc_OK");
    await("更新中断");
    EXPECT_FALSE(Files::exists(inFolder(kArchive)));
    EXPECT_EQ(SystemUtils::getGameVersion(), "1.0.0");

    player.screenshot("update-failed").tap("Btn_Npc_Retry");
    await("登录游戏");
    EXPECT_THAT(ranges, testing::ElementsAre("bytes=23-", ""));
}

TEST_F(HotUpdate, UnwritableFileAndErrorPageBothOfferARetry) {
    publish(UPGRADE_TYPE::Resources, zipOf({{"big", big}}));
    version.set("download", http.url("/gone"));
    // A folder under the archive's name keeps the file from being opened for writing. Once it is
    // removed, the second attempt gets as far as the server, which serves nothing at that address.
    std::filesystem::create_directory(inFolder(kArchive));
    check();
    player.tap("Btn_Npc_OK");
    await("更新中断");

    std::filesystem::remove(inFolder(kArchive));
    player.tap("Btn_Npc_Retry");
    await("更新中断");
    EXPECT_EQ(Files::read(inFolder(kArchive)), "") << "nothing that a later download would resume from";
}

TEST_F(HotUpdate, EntryThatEscapesTheFolderIsRefused) {
    const auto outside = Files::writablePath() + "escaped";
    // One name climbs out with parent steps, the other is an absolute path. Both aim at a place
    // outside the storage folder.
    for (const std::string& name : {std::string("a/../../../../escaped"), outside}) {
        publish(UPGRADE_TYPE::Resources, zipOf({{name, "gotcha"}}));
        std::remove(inFolder(kArchive).c_str());
        check();
        player.tap("Btn_Npc_OK");
        await("更新中断");
        EXPECT_FALSE(Files::exists(outside));
        EXPECT_EQ(SystemUtils::getGameVersion(), "1.0.0");
        // The failure dialog is taken away so that the next round can start from the login screen
        // again.
        player.node("Pnl_Disconnected").getParent()->getParent()->removeFromParent();
    }
}

TEST_F(HotUpdate, VersionThatIsAPathFailsTheCheck) {
    publish(UPGRADE_TYPE::Resources, zipOf({}));
    // The version becomes part of a file name, so one with slashes must fail the check itself,
    // before a package is requested.
    version.set("newVersion", "x/../../2.0");
    check();
    player.tap("Btn_Npc_Wait").advance(0.1).waitFor("检查失败").screenshot("update-check-failed").tap("Btn_Npc_Exit");
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
    EXPECT_THAT(ranges, testing::IsEmpty());
}

TEST_F(HotUpdate, PatchReachesTheHostOnlyOnceItIsDownloaded) {
    publish(UPGRADE_TYPE::Patch, zipOf({{"selbin_1.0.0_2.0.patch", big}}));
    // With the flag off, the login button comes back and no installation is offered, although a
    // patch is described.
    version.set("publish", false);
    check();
    EXPECT_TRUE(player.has("Btn_Login"));
    EXPECT_FALSE(player.sees("手动安装"));

    version.set("publish", true);
    // With 1000 bytes already there, the dialog offers to continue instead of starting.
    Files::writeAtomically(inFolder(kArchive), package.substr(0, 1000));
    check();
    player.screenshot("update-continue").tap("Btn_Npc_Continue");
    await("selbin_1.0.0_2.0.patch 已下载");
    player.screenshot("update-ready").tap("确定");
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

TEST_F(HotUpdate, FullPackageThatWasVerifiedButIsGoneIsFetchedAgain) {
    publish(UPGRADE_TYPE::FullPackage, big);
    // The record says that 2.0 was downloaded, but no such file exists. The record alone must not
    // pass for the package.
    CLocalData::getInstance()->setStringForKeyValue(localkey::kDownloadedVersion, "2.0");
    check();
    UpgradeController::getInstance()->upgrade();
    await("selbin_upgrade_pkg_2.0.apk 已下载");
    EXPECT_EQ(Files::read(inFolder("selbin_upgrade_pkg_2.0.apk")), big);
}

TEST_F(HotUpdate, ProgressShowsPercentAndSpeed) {
    publish(UPGRADE_TYPE::Resources, "");
    version.set("packSize", 10 << 20);
    check();
    // No transfer runs here; progress is reported by hand. From 35 to 50 percent of 10 MiB is 1.5
    // MiB, and one second passes between the reports.
    UpgradeController::getInstance()->onProgress(35);
    player.skipTime(1);
    UpgradeController::getInstance()->onProgress(50);
    EXPECT_EQ(player.text("Lab_Percent"), "50");
    EXPECT_EQ(player.node<engine::LoadingBar>("ProgressBar_23").getPercent(), 50);
    EXPECT_EQ(player.text("Lab_Speed"), "1.5M/s");
    player.screenshot("update-progress");

    // Sizes are cut, not rounded: 1023 bytes give 0KB, and 1000 KiB, about 0.98 MiB, give 0.9M.
    // Whole megabytes carry no decimal.
    for (const auto& [bytes, text] : std::map<long, std::string>{{1023, "0KB"}, {1000 << 10, "0.9M"}, {5 << 20, "5M"}})
        EXPECT_EQ(LayerUpgrade::b2km(bytes), text);
}

} // namespace
} // namespace orvane::test
