#include "game/account/update/UpgradeController.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HostObject.h"
#include "game/account/EntryPoints.h"
#include "game/account/update/LayerUpgrade.h"
#include "game/account/update/UpdateFiles.h"
#include "game/account/update/UpgradeManager.h"
#include "game/framework/Engine.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/net/Reply.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/utils/HostActivity.h"
#include "game/framework/utils/MD5Checksum.h"
#include "game/framework/utils/StringFormat.h"
#include "game/framework/utils/SystemUtils.h"

#include <cstdio>
#include <filesystem>

namespace orvane {
namespace {

constexpr const char* kLogTag = "UpgradeController.cpp";
constexpr unsigned kConnectionTimeoutSeconds = 10;
constexpr int kStorageReady = 0;
constexpr int kHostUpdatesItself = 4;

std::string storedVersion(const char* key) {
    return CLocalData::getInstance()->getStringForKeyValue(key);
}

void storeVersion(const char* key, const std::string& version) {
    CLocalData::getInstance()->setStringForKeyValue(key, version);
}

tagVersionInfo readVersionInfo(JsonView data) {
    return {.publishTyp = data["publishTyp"].asEnum<UPGRADE_TYPE>(),
            .publish = data["publish"].asBool(),
            .newVersion = data["newVersion"].asString(),
            .packSize = data["packSize"].asInt(),
            .download = data["download"].asString(),
            .diffMD5 = data["diffMD5"].asString(),
            .installMD5 = data["installMD5"].asString()};
}

// The version becomes part of the names of files that are written, deleted and handed to the host.
bool fitsInFileName(const std::string& version) {
    return std::ranges::none_of(version, [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

void showFatalMessage(const std::string& text) {
    CustomPop::showUtf8(text, [](Ref*, CustomRetType) { Director::getInstance()->end(); });
}

void callActivity(const char* method) {
    if (const auto* activity = HostActivity::instance()) activity->call(method);
}

void handOver(const char* method, const std::string& argument) {
    const auto* activity = HostActivity::instance();
    if (!activity) return;
    logInfo(kLogTag, "cpp upgrade android, FOUND_1");
    logInfo(kLogTag, "cpp upgrade android, FOUND_2");
    activity->call(method, argument);
}

} // namespace

UpgradeController::UpgradeController() : updateFolder_(Files::writablePath()) {
    for (const char* level : {"Kavlo/", "Selbin/", "Update/"})
        UpdateFiles::createDirectory(updateFolder_ += level);
}

UpgradeController::~UpgradeController() {
    if (manager_) manager_->setDelegate(nullptr);
}

void UpgradeController::detachScreen(const LayerUpgrade* screen) {
    if (screen_ == screen) screen_ = nullptr;
}

UpgradeManager* UpgradeController::getUpgradeManager() {
    if (!manager_) {
        manager_ = UpgradeManager::create("", SystemUtils::getVERSION_INFO_URL(), updateFolder_);
        manager_->setDelegate(this);
        manager_->setConnectionTimeout(kConnectionTimeoutSeconds);
    }
    return manager_;
}

void UpgradeController::checkUpgrade() {
    callActivity("checkAlreadyDownloaded");
    getUpgradeManager()->checkUpdate();
}

void UpgradeController::lb_checkUpgrade() {
    callActivity("lb_checkUpdate");
}

void UpgradeController::upgrade() {
    auto* manager = getUpgradeManager();
    manager->setNewVersion(versionInfo_.newVersion);
    manager->setPackageUrl(versionInfo_.download);
    manager->setPackageSize(versionInfo_.packSize);
    manager->update(versionInfo_.publishTyp);
    onProgress(0);
}

void UpgradeController::onGetVersionInfo(const char* json) {
    const Reply reply(json);
    if (!reply) return onError(ErrorCode::VersionCheckFailed);
    if (!reply["result"].asBool()) return showFatalMessage(reply.message());

    auto info = readVersionInfo(reply.data());
    if (!fitsInFileName(info.newVersion)) return onError(ErrorCode::VersionCheckFailed);
    versionInfo_ = std::move(info);

    const auto type = versionInfo_.publishTyp;
    const bool hostInstalls = type == UPGRADE_TYPE::Patch || type == UPGRADE_TYPE::FullPackage;
    if (!hostInstalls || initUpdateStorage() == kStorageReady) offerUpdate();
}

void UpgradeController::offerUpdate() {
    const auto type = versionInfo_.publishTyp;
    if (type == UPGRADE_TYPE::Nothing) {
        onError(ErrorCode::NothingNew);
        setSearchPath();
    } else if (type == UPGRADE_TYPE::FullPackage) {
        if (screen_) screen_->onFullUpgrade();
    } else if (!versionInfo_.publish || (type == UPGRADE_TYPE::Patch && isPatchReaday())) {
        onSuccess();
    } else if (screen_) {
        offerCompulsoryDownload();
    }
}

void UpgradeController::offerCompulsoryDownload() {
    const long onDisk = getUpgradeManager()->isUpgradePkgExist(versionInfo_.newVersion);
    if (versionInfo_.publishTyp == UPGRADE_TYPE::Patch && onDisk > 0)
        screen_->onDownloadUnfinished();
    else
        screen_->onForceUpgrade(versionInfo_.packSize);
}

bool UpgradeController::isPackageIntact(const std::string& path) const {
    return Files::exists(path) && MD5Checksum::GetMD5(path) == versionInfo_.diffMD5;
}

bool UpgradeController::onDownloadOver(const std::string& path) {
    onError(ErrorCode::Verifying);
    if (!isPackageIntact(path)) {
        std::remove(path.c_str());
        onError(ErrorCode::ChecksumMismatch);
        return false;
    }
    storeVersion(localkey::kDownloadedVersion, versionInfo_.newVersion);
    if (versionInfo_.publishTyp != UPGRADE_TYPE::FullPackage) return true;
    onFullSuccess();
    return false;
}

void UpgradeController::onUncompressOver(const std::string& path) {
    if (versionInfo_.publishTyp == UPGRADE_TYPE::Resources)
        storeVersion(localkey::kResourceVersion, versionInfo_.newVersion);
    storeVersion(localkey::kDownloadedVersion, "");
    setSearchPath();
    std::remove(path.c_str());
    onSuccess();
}

void UpgradeController::onSuccess() {
    if (versionInfo_.publishTyp == UPGRADE_TYPE::Resources) onError(ErrorCode::ResourcesUpdated);
    if (versionInfo_.publishTyp == UPGRADE_TYPE::Patch) handOverPatch();
}

void UpgradeController::handOverPatch() {
    // An optional patch is never downloaded and is skipped; a compulsory one was missing from its archive.
    if (!isPatchReaday())
        return onError(versionInfo_.publish ? ErrorCode::ExtractionFailed : ErrorCode::ResourcesUpdated);
    onError(ErrorCode::PatchReady);
    handOver("OnPatchFileDownloadFinished", getPatchFullPath() + '|' + versionInfo_.installMD5);
}

void UpgradeController::onFullSuccess() {
    if (versionInfo_.publishTyp != UPGRADE_TYPE::FullPackage) return;
    onError(ErrorCode::PackageReady);
    handOver("onFullApkDownloadFinished", getUpgradeManager()->getDownloadPkgFullPath(versionInfo_.newVersion));
}

void UpgradeController::onError(ErrorCode code) {
    if (screen_) screen_->onError(code);
    // With the resources of the installed package current, whatever the folder holds is older.
    if (code == ErrorCode::NothingNew &&
        storedVersion(localkey::kResourceVersion) == storedVersion(localkey::kPackageVersion))
        clearDir(updateFolder_);
}

void UpgradeController::onProgress(int percent) {
    if (screen_ && percent >= 0 && percent <= 100) screen_->onProgress(static_cast<float>(percent));
}

int UpgradeController::initUpdateStorage() const {
    return StringFormat::toInt(HostActivity::callStatic("initUpdateStoragePath").value_or("-1"));
}

bool UpgradeController::isPatchReaday() const {
    return Files::exists(getPatchFullPath());
}

std::string UpgradeController::getPatchFullPath() const {
    return updateFolder_ + "selbin_" + storedVersion(localkey::kPackageVersion) + '_' + versionInfo_.newVersion +
           ".patch";
}

void UpgradeController::setSearchPath() const {
    Files::prependSearchPath(updateFolder_);
}

void UpgradeController::clearDir(const std::string& path) const {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    UpdateFiles::createDirectory(updateFolder_);
}

} // namespace orvane

using namespace orvane;

void Java_com_kavlo_selbin_AppActivity_writeVersion(void*, void*, const char* version) {
    if (!version) return;
    logInfo(kLogTag, std::string("cpp writeVersion ") + version);
    if (storedVersion(localkey::kPackageVersion) == version) return;
    storeVersion(localkey::kPackageVersion, version);
    storeVersion(localkey::kResourceVersion, version);
}

void Java_com_kavlo_selbin_AppActivity_showUpdateMessage(void*, void*, const char* text) {
    const std::string message = text ? text : "";
    logInfo(kLogTag, "cpp showUpdateMessage " + message);
    scheduler().post([message] { showFatalMessage(message); });
}

int Java_com_kavlo_selbin_AppActivity_onLbCheckUpgradeDone(void*, void*, const char* result) {
    const int code = StringFormat::toInt(result ? result : "");
    logInfo(kLogTag, "onLbCheckUpgradeDone result = " + std::to_string(code));
    if (code != kHostUpdatesItself) scheduler().post(UpgradeController::getInstance);
    return 0;
}
