#pragma once

#include "engine/core/Ref.h"
#include "game/account/update/UpgradeManagerDelegateProtocol.h"
#include "game/framework/utils/Singleton.h"

namespace orvane {

class LayerUpgrade;
class UpgradeManager;

// What the central server has published for this installation.
struct tagVersionInfo {
    UPGRADE_TYPE publishTyp = UPGRADE_TYPE::Nothing;
    bool publish = true; // the update is compulsory
    std::string newVersion;
    int packSize = 0; // bytes
    std::string download;
    std::string diffMD5;    // of the downloaded file
    std::string installMD5; // handed to the host with a patch

    void clear() { *this = {}; }
};

// Decides what the hot update does: reads the version reply, checks each download, records the versions, hands patches
// and packages to the host, and keeps the update screen, if one is attached, informed.
class UpgradeController final : public UpgradeManagerDelegateProtocol, public Singleton<UpgradeController> {
public:
    UpgradeController();
    ~UpgradeController() override;

    void attachScreen(LayerUpgrade* screen) { screen_ = screen; }
    void detachScreen(const LayerUpgrade* screen);
    UpgradeManager* getUpgradeManager();

    void checkUpgrade();
    // Has the host run its own check instead.
    void lb_checkUpgrade();
    // Starts, or continues, the download of what the last check found.
    void upgrade();

    void onGetVersionInfo(const char* json) override;
    bool isPackageIntact(const std::string& path) const override;
    bool onDownloadOver(const std::string& path) override;
    void onUncompressOver(const std::string& path) override;
    void onError(ErrorCode code) override;
    void onProgress(int percent) override;
    void onSuccess() override;
    void onFullSuccess() override;

private:
    void offerUpdate();
    void offerCompulsoryDownload();
    void handOverPatch();
    int initUpdateStorage() const;
    bool isPatchReaday() const;
    std::string getPatchFullPath() const;
    void setSearchPath() const;
    // Deletes everything below the path, and the path too unless it is the update folder.
    void clearDir(const std::string& path) const;

    LayerUpgrade* screen_ = nullptr;
    engine::RefPtr<UpgradeManager> manager_;
    std::string updateFolder_;
    tagVersionInfo versionInfo_;
};

} // namespace orvane
