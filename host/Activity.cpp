#include "host/Activity.h"

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/ProtectedStorage.h"
#include "game/account/EntryPoints.h"
#include "game/framework/utils/HostActivity.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <memory>

namespace orvane::host {
namespace {

constexpr const char* kPackageVersion = "1.0.0";
constexpr const char* kChannelId = "1701";
constexpr const char* kDeviceIdKey = "host.deviceId";
constexpr std::size_t kDeviceIdDigits = 16;

// Drawn at random for each installation, so that it says nothing about the machine.
std::string deviceId() {
    auto& store = engine::KeyValueStore::shared();
    if (store.getString(kDeviceIdKey).empty())
        store.setString(kDeviceIdKey, engine::ProtectedStorage::randomHex(kDeviceIdDigits));
    return store.getString(kDeviceIdKey);
}

std::string networkAddress() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> interfaces(first, &::freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && !(entry->ifa_flags & IFF_LOOPBACK))
            return ::inet_ntoa(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
    }
    return {};
}

// What was downloaded is never run from here: installing it is left to the player.
void announceDownload(const std::string& path) {
    const auto text = "更新文件 " + path.substr(path.rfind('/') + 1) + " 已下载到存档目录，请退出游戏后手动安装。";
    Java_com_kavlo_selbin_AppActivity_showUpdateMessage(nullptr, nullptr, text.c_str());
}

} // namespace

Activity::Activity(const std::string& centralServer) : class_(std::string(HostActivity::kClassName)) {
    class_.defineObject("getJavaActivity", instance_);
    defineDeviceMethods(centralServer);
    defineAdMethods();
    defineUpdateMethods();
    Java_com_kavlo_selbin_AppActivity_writeVersion(nullptr, nullptr, kPackageVersion);
}

void Activity::defineDeviceMethods(const std::string& centralServer) {
    class_.define("getIMEI", [](auto) { return deviceId(); });
    class_.define("getIpAdress", [](auto) { return networkAddress(); });
    class_.define("getChannelId", [](auto) { return kChannelId; });
    if (!centralServer.empty()) class_.define("getCentralServer", [centralServer](auto) { return centralServer; });
}

void Activity::defineAdMethods() {
    class_.defineProcedure("preloadVideo", [this](auto) { ads_.preload(); });
    class_.defineProcedure("playVideo", [this](auto) { ads_.play(); });
}

void Activity::defineUpdateMethods() {
    class_.define("initUpdateStoragePath",
                  [](auto) { return std::to_string(::access(engine::Files::writablePath().c_str(), W_OK)); });
    instance_.defineProcedure("onFullApkDownloadFinished", announceDownload);
    instance_.defineProcedure("OnPatchFileDownloadFinished", [](const std::string& pathAndDigest) {
        announceDownload(pathAndDigest.substr(0, pathAndDigest.rfind('|')));
    });
    // The desktop has no store that could hold an update.
    instance_.defineProcedure(
        "lb_checkUpdate", [](auto) { Java_com_kavlo_selbin_AppActivity_onLbCheckUpgradeDone(nullptr, nullptr, "0"); });
}

} // namespace orvane::host
