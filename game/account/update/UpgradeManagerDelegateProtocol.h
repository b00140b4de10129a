#pragma once

#include <string>

namespace orvane {

// What the central server has published: the version reply's "publishTyp".
enum class UPGRADE_TYPE { Nothing, Resources, Patch, FullPackage };

// The failures of an update, and its stages too.
enum class ErrorCode {
    CannotCreateFile = 0,
    VersionCheckFailed = 1,
    NothingNew = 2,
    ExtractionFailed = 3,
    DownloadFailed = 4,
    Verifying = 6,
    ChecksumMismatch = 7,
    Extracting = 8,
    PatchReady = 9,
    PackageReady = 10,
    ResourcesUpdated = 11,
};

// Makes the decisions for an UpgradeManager, which calls it on the main thread only.
class UpgradeManagerDelegateProtocol {
public:
    virtual ~UpgradeManagerDelegateProtocol() = default;

    virtual void onError(ErrorCode code) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
    virtual void onFullSuccess() = 0;

    virtual void onGetVersionInfo(const char* json) = 0;
    // Whether the file is there and is the published one.
    virtual bool isPackageIntact(const std::string& path) const = 0;
    // True has the archive extracted.
    virtual bool onDownloadOver(const std::string& path) = 0;
    virtual void onUncompressOver(const std::string& path) = 0;
};

} // namespace orvane
