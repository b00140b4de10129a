#pragma once

#include <string>

// What the host knows of the device and the installation, and where the central account server is.
namespace orvane::SystemUtils {

std::string getIdentify();
std::string getIMEI();
std::string getIPAddresses();
// This platform has neither an advertising id nor a build text: both are empty.
std::string getIDFA();
std::string getGameBuild();
void setScreenLight(bool on);
int getChannelId();
std::string getGameVersion();

// "host" or "host:port": the host's answer, else the one in "ip.txt", else the setting.
std::string getCentralServer();
// The URL of one of the central server's services: getCentralUrl("notice").
std::string getCentralUrl(const std::string& service);
std::string getLOGIN_SERVER_URL();
std::string getREGISTER_URL();
std::string getTRY_GAME_URL();
std::string getMODIFY_PWD_URL();
std::string getACTIVATE_URL();
std::string getZONE_LIST_URL();
std::string getSEND_DEV_ID_URL();
std::string getGAME_BOARD_URL();
std::string getVERSION_INFO_URL();

} // namespace orvane::SystemUtils
