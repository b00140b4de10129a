#include "game/framework/utils/SystemUtils.h"

#include "engine/io/Files.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/data/Settings.h"
#include "game/framework/utils/FileBytes.h"
#include "game/framework/utils/HostActivity.h"
#include "game/framework/utils/StringFormat.h"

namespace orvane::SystemUtils {
namespace {

constexpr int kDefaultChannelId = 1701;

// "ip.txt" counts only when its host is followed by '|' and something more.
std::optional<std::string> centralServerFromFile() {
    const auto pieces = StringFormat::textList(readFileBytes(engine::Files::writablePath() + "ip.txt"));
    if (pieces.size() < 2) return std::nullopt;
    return pieces.front();
}

} // namespace

std::string getIdentify() {
    return getIMEI();
}
std::string getIMEI() {
    return HostActivity::callStatic("getIMEI").value_or("");
}
std::string getIPAddresses() {
    return HostActivity::callStatic("getIpAdress").value_or("");
}
std::string getIDFA() {
    return "";
}
std::string getGameBuild() {
    return "";
}

void setScreenLight(bool on) {
    HostActivity::callStatic(on ? "setScreenLightOn" : "setScreenLightOff");
}

int getChannelId() {
    const auto channel = HostActivity::callStatic("getChannelId");
    return channel ? StringFormat::toInt(*channel) : kDefaultChannelId;
}

std::string getGameVersion() {
    return CLocalData::getInstance()->getStringForKeyValue(localkey::kResourceVersion);
}

std::string getCentralServer() {
    if (const auto fromHost = HostActivity::callStatic("getCentralServer")) return *fromHost;
    return centralServerFromFile().value_or(Settings::current().centralServer);
}

std::string getCentralUrl(const std::string& service) {
    return "http://" + getCentralServer() + "/orvaneU8/game/" + service;
}

std::string getLOGIN_SERVER_URL() {
    return getCentralUrl("login");
}
std::string getREGISTER_URL() {
    return getCentralUrl("regUser");
}
std::string getTRY_GAME_URL() {
    return getCentralUrl("regTasteUser");
}
std::string getMODIFY_PWD_URL() {
    return getCentralUrl("changePwd");
}
std::string getACTIVATE_URL() {
    return getCentralUrl("activeUser");
}
std::string getZONE_LIST_URL() {
    return getCentralUrl("getSvrList");
}
std::string getSEND_DEV_ID_URL() {
    return getCentralUrl("updateMacId");
}
std::string getGAME_BOARD_URL() {
    return getCentralUrl("notice");
}
std::string getVERSION_INFO_URL() {
    return getCentralUrl("checkVersion");
}

} // namespace orvane::SystemUtils
