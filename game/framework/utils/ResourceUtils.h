#pragma once

#include <string>

// Turns ids and names into paths relative to the resource root.
namespace orvane::ResourceUtils {

// Folders, with their trailing slash.
std::string getOrvaneSkeletonPath(int id);
std::string getMonsterSkeletonPath(int id);
std::string getSkillSkeletonPath(int id);
std::string getUIPath(const std::string& name);

// Icons that fall back to a stand-by picture when their file is missing.
std::string getIconToolsPath(const std::string& name);
std::string getIconToolsPath(int id);
std::string getGemIconImgPath(int id);
std::string getEquipImgPath(int itemId); // the icon that the item's TOOLS row names
std::string getSkillIconPath(int id);

std::string getSoundMusicPath(const std::string& name);
std::string getSoundEffectPath(const std::string& name);

std::string getBgPath(const std::string& name);
std::string getRoleSmallImgPath(const std::string& name);
std::string getRoleSmallImgPath(int id);
std::string getRoleMidImgPath(int id);
std::string getRoleBigImgPath(int id);
std::string getMainIconPath(const std::string& name);
std::string getTimePeriodImg(int period); // periods count from 0
std::string getGemIconImgPath(const std::string& name);
std::string getRankImgPath(const std::string& name);
std::string getConstellationImgPath(int id);
std::string getShopImgPath(const std::string& name);
std::string getTaskImgPath(const std::string& name);
std::string getTaskImgPath(int id);
std::string getVipPriPath(int level);
std::string getVipImgPath(int level);
std::string getEquipImgPath(const std::string& name);
std::string getGuideResPath(const std::string& name);
std::string getGuideNpcImgPath(int id);
std::string getIconGlobalPath(const std::string& fileName); // the name carries its own extension
std::string getSettingImg(int id);

} // namespace orvane::ResourceUtils
