#include "game/account/update/UpgradeManager.h"

#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStore.h"
#include "game/account/update/UpdateFiles.h"
#include "game/framework/Engine.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/net/JsonObject.h"
#include "game/framework/utils/SystemUtils.h"

#include <filesystem>

namespace orvane {
namespace {

constexpr const char* kUnknownVersion = "xx";

std::string versionQuery() {
    const auto* store = CLocalData::getInstance();
    const JsonObject query{{"channelId", SystemUtils::getChannelId()},
                           {"installId", store->getStringForKeyValue(localkey::kPackageVersion, kUnknownVersion)},
                           {"mac", SystemUtils::getIdentify()},
                           {"versionId", store->getStringForKeyValue(localkey::kResourceVersion, kUnknownVersion)}};
    return "?data=" + HttpClient::percentEncode(query.toText());
}

} // namespace

void UpgradeManager::Mailbox::post(std::function<void(UpgradeManager&)> work) const {
    scheduler().post([manager = manager_, work = std::move(work)] {
        if (const auto alive = manager.lock(); alive && (*alive)->delegate_) work(**alive);
    });
}

UpgradeManager::UpgradeManager(std::string packageUrl, std::string versionFileUrl, const std::string& storagePath)
    : packageUrl_(std::move(packageUrl)), versionFileUrl_(std::move(versionFileUrl)) {
    setStoragePath(storagePath);
}

bool UpgradeManager::checkUpdate() {
    if (versionFileUrl_.empty()) return false;
    const auto reply = UpdateTransfer::fetch(versionFileUrl_ + versionQuery(), connectionTimeout_);
    mailbox_.post([reply](UpgradeManager& self) {
        if (reply)
            self.delegate_->onGetVersionInfo(reply->c_str());
        else
            self.delegate_->onError(ErrorCode::VersionCheckFailed);
    });
    return reply.has_value();
}

void UpgradeManager::update(UPGRADE_TYPE type) {
    if (downloading_ || !delegate_) return;
    type_ = type;
    if (versionFileUrl_.empty() || packageUrl_.empty()) return;

    if (!isAlreadyVerified())
        startDownload();
    else if (type == UPGRADE_TYPE::FullPackage)
        mailbox_.post([](UpgradeManager& self) { self.delegate_->onFullSuccess(); });
    else
        startExtraction(getDownloadPkgFullPath());
}

// The record alone proves nothing: the folder may have been emptied since it was written.
bool UpgradeManager::isAlreadyVerified() const {
    return CLocalData::getInstance()->getStringForKeyValue(localkey::kDownloadedVersion) == newVersion_ &&
           delegate_->isPackageIntact(getDownloadPkgFullPath());
}

void UpgradeManager::startDownload() {
    downloading_ = true;
    worker_ = std::jthread([mailbox = mailbox_, url = packageUrl_, path = getDownloadPkgFullPath(), size = packageSize_,
                            timeout = connectionTimeout_](const std::stop_token& stop) {
        int reported = 0;
        const auto outcome = UpdateTransfer::downLoad(url, path, timeout, [&](long bytes) {
            const int percent = size > 0 ? static_cast<int>(bytes * 100 / size) : 0;
            if (std::exchange(reported, percent) != percent)
                mailbox.post([percent](UpgradeManager& self) { self.delegate_->onProgress(percent); });
            return !stop.stop_requested();
        });
        mailbox.post([outcome, path](UpgradeManager& self) { self.onDownloadEnded(outcome, path); });
    });
}

void UpgradeManager::onDownloadEnded(UpdateTransfer::Outcome outcome, const std::string& path) {
    downloading_ = false;
    switch (outcome) {
    case UpdateTransfer::Outcome::CannotCreateFile: return delegate_->onError(ErrorCode::CannotCreateFile);
    case UpdateTransfer::Outcome::Failed: return delegate_->onError(ErrorCode::DownloadFailed);
    case UpdateTransfer::Outcome::Received:
        if (delegate_->onDownloadOver(path)) startExtraction(path);
    }
}

void UpgradeManager::startExtraction(const std::string& archive) {
    mailbox_.post([](UpgradeManager& self) { self.delegate_->onError(ErrorCode::Extracting); });
    // The last worker ends first, so that two never write the same files.
    worker_ = {};
    worker_ = std::jthread([mailbox = mailbox_, archive, folder = storagePath_] {
        if (UpdateFiles::uncompress(archive, folder))
            mailbox.post([archive](UpgradeManager& self) { self.delegate_->onUncompressOver(archive); });
        else
            mailbox.post([](UpgradeManager& self) { self.delegate_->onError(ErrorCode::ExtractionFailed); });
    });
}

void UpgradeManager::setStoragePath(const std::string& folder) {
    storagePath_ = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string UpgradeManager::getDownloadPkgFullPath(const std::string& version) const {
    return storagePath_ + "selbin_upgrade_pkg_" + (version.empty() ? newVersion_ : version) +
           (type_ == UPGRADE_TYPE::FullPackage ? ".apk" : ".zip");
}

long UpgradeManager::isUpgradePkgExist(const std::string& version) const {
    return UpdateFiles::GetLocalFileLenth(getDownloadPkgFullPath(version));
}

void UpgradeManager::setSearchPath() const {
    Files::prependSearchPath(storagePath_);
}

void UpgradeManager::createStoragePath() const {
    UpdateFiles::createDirectory(storagePath_);
}

void UpgradeManager::destroyStoragePath() const {
    deleteVersion();
    std::error_code ignored;
    std::filesystem::remove_all(storagePath_, ignored);
}

std::string UpgradeManager::getVersion() const {
    return KeyValueStore::shared().getString(keyOfVersion());
}

void UpgradeManager::deleteVersion() const {
    KeyValueStore::shared().setString(keyOfVersion(), "");
}

std::string UpgradeManager::keyOfVersion() const {
    return "current-version" + urlHash();
}

std::string UpgradeManager::keyOfDownloadedVersion() const {
    return "downloaded-version" + urlHash();
}

std::string UpgradeManager::urlHash() const {
    return std::to_string(static_cast<std::int32_t>(std::hash<std::string>{}(packageUrl_)));
}

} // namespace orvane
