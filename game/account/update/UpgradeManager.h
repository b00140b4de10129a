#pragma once

#include "engine/scene/Node.h"
#include "game/account/update/UpdateTransfer.h"
#include "game/account/update/UpgradeManagerDelegateProtocol.h"

#include <memory>
#include <thread>

namespace orvane {

// Does the network and file work of the hot update and leaves every decision to its delegate, UpgradeController, which
// owns it. Downloads and extractions run on a worker that touches no member and posts its results to the main thread.
class UpgradeManager : public engine::Node {
public:
    static UpgradeManager* create(std::string packageUrl, std::string versionFileUrl, const std::string& storagePath) {
        return engine::make<UpgradeManager>(std::move(packageUrl), std::move(versionFileUrl), storagePath);
    }
    UpgradeManager(std::string packageUrl, std::string versionFileUrl, const std::string& storagePath);

    // Asks what is published, and blocks until the server has answered. The delegate hears of it on the next frame.
    bool checkUpdate();
    // Fetches the new version and extracts it. Ignored while a download runs.
    using Node::update;
    void update(UPGRADE_TYPE type);

    void setDelegate(UpgradeManagerDelegateProtocol* delegate) { delegate_ = delegate; }
    void setNewVersion(std::string version) { newVersion_ = std::move(version); }
    // The published size, of which the progress is a percentage.
    void setPackageSize(long bytes) { packageSize_ = bytes; }
    const std::string& getPackageUrl() const { return packageUrl_; }
    void setPackageUrl(std::string url) { packageUrl_ = std::move(url); }
    const std::string& getVersionFileUrl() const { return versionFileUrl_; }
    void setVersionFileUrl(std::string url) { versionFileUrl_ = std::move(url); }
    const std::string& getStoragePath() const { return storagePath_; }
    void setStoragePath(const std::string& folder);
    unsigned getConnectionTimeout() const { return connectionTimeout_; }
    void setConnectionTimeout(unsigned seconds) { connectionTimeout_ = seconds; }

    // An empty version stands for the new one.
    std::string getDownloadPkgFullPath(const std::string& version = {}) const;
    // How many bytes of that version's file are on disk.
    long isUpgradePkgExist(const std::string& version) const;

    void setSearchPath() const;
    void createStoragePath() const;
    void destroyStoragePath() const;

    // A version text that the key-value store keeps for each package URL.
    std::string getVersion() const;
    void deleteVersion() const;
    std::string keyOfVersion() const;
    std::string keyOfDownloadedVersion() const;

private:
    // Lets any thread have the manager do something on the main thread, if it is still there by then.
    class Mailbox {
    public:
        explicit Mailbox(std::weak_ptr<UpgradeManager*> manager) : manager_(std::move(manager)) {}
        void post(std::function<void(UpgradeManager&)> work) const;

    private:
        std::weak_ptr<UpgradeManager*> manager_;
    };

    bool isAlreadyVerified() const;
    void startDownload();
    void onDownloadEnded(UpdateTransfer::Outcome outcome, const std::string& path);
    void startExtraction(const std::string& archive);
    std::string urlHash() const;

    std::string storagePath_;
    std::string newVersion_;
    std::string packageUrl_;
    std::string versionFileUrl_;
    long packageSize_ = 0;
    unsigned connectionTimeout_ = 0;
    UpgradeManagerDelegateProtocol* delegate_ = nullptr;
    UPGRADE_TYPE type_ = UPGRADE_TYPE::Nothing;
    bool downloading_ = false;

    const std::shared_ptr<UpgradeManager*> self_ = std::make_shared<UpgradeManager*>(this);
    const Mailbox mailbox_{self_};
    std::jthread worker_;
};

} // namespace orvane
