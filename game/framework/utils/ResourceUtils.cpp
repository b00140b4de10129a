#include "game/framework/utils/ResourceUtils.h"

#include "engine/io/Files.h"
#include "game/framework/data/DataManager.h"

namespace orvane::ResourceUtils {
namespace {

using std::to_string;

std::string picture(const char* folder, const std::string& name) {
    return getUIPath(folder) + name + ".png";
}

std::string pictureOr(const char* folder, const std::string& name, const char* standBy) {
    std::string path = picture(folder, name);
    return engine::Files::exists(path) ? path : picture(folder, standBy);
}

} // namespace

std::string getOrvaneSkeletonPath(int id) {
    return getUIPath("S_OrvaneAction/" + to_string(id));
}
std::string getMonsterSkeletonPath(int id) {
    return getUIPath("S_MonsterAction/" + to_string(id));
}
std::string getSkillSkeletonPath(int id) {
    return getUIPath("S_AllEffect/" + to_string(id));
}
std::string getUIPath(const std::string& name) {
    return "Image/" + name + "/";
}

std::string getIconToolsPath(const std::string& name) {
    return pictureOr("Icon/Tools", name, "test");
}
std::string getIconToolsPath(int id) {
    return getIconToolsPath(to_string(id));
}
std::string getGemIconImgPath(int id) {
    return getIconToolsPath(id);
}
std::string getSkillIconPath(int id) {
    return pictureOr("Icon/Skill", to_string(id), "btn_jineng_2");
}

std::string getEquipImgPath(int itemId) {
    const RowData* item = DataManager::getInstance()->searchToolById(itemId);
    return getIconToolsPath(item ? item->getIntData("resId") : -1);
}

std::string getSoundMusicPath(const std::string& name) {
    return "Sound/music/" + name + ".mp3";
}
std::string getSoundEffectPath(const std::string& name) {
    return "Sound/effect/" + name + ".mp3";
}

std::string getBgPath(const std::string& name) {
    return picture("Bg", name);
}
std::string getRoleSmallImgPath(const std::string& name) {
    return picture("Ui_Role/UI_ConstellationSmall", name);
}
std::string getRoleSmallImgPath(int id) {
    return getRoleSmallImgPath(to_string(id));
}
std::string getRoleMidImgPath(int id) {
    return picture("Ui_Role/UI_ConstellationMid", to_string(id));
}
std::string getRoleBigImgPath(int id) {
    return picture("Ui_Role/UI_ConstellationBig", to_string(id));
}
std::string getMainIconPath(const std::string& name) {
    return picture("UI_main/Img", name);
}
std::string getTimePeriodImg(int period) {
    return getMainIconPath("img_guanqia_" + to_string(period + 1));
}
std::string getGemIconImgPath(const std::string& name) {
    return picture("Ui_Role/UI_Gem", name);
}
std::string getRankImgPath(const std::string& name) {
    return picture("UIRank/rankImg", name);
}
std::string getConstellationImgPath(int id) {
    return picture("UI_card/UI_kapian", to_string(id));
}
std::string getShopImgPath(const std::string& name) {
    return picture("UI_Store/ShopImg", name);
}
std::string getTaskImgPath(const std::string& name) {
    return picture("Ui_Mission/TaskImg", name);
}
std::string getTaskImgPath(int id) {
    return getTaskImgPath(to_string(id));
}
std::string getVipPriPath(int level) {
    return picture("Icon/VipTequan", "img_v" + to_string(level) + "tequan");
}
std::string getVipImgPath(int level) {
    return picture("Icon/vipImg", "img_vip_" + to_string(level));
}
std::string getEquipImgPath(const std::string& name) {
    return picture("Ui_Equipment/EquipImg", name);
}
std::string getGuideResPath(const std::string& name) {
    return getUIPath("Ui_Guidelines") + name + ".ExportJson";
}
std::string getGuideNpcImgPath(int id) {
    return picture("Ui_Role/UI_Guide", to_string(id));
}
std::string getIconGlobalPath(const std::string& fileName) {
    return getUIPath("Icon/global") + fileName;
}
std::string getSettingImg(int id) {
    return picture("Ui_Settings/Img", to_string(id));
}

} // namespace orvane::ResourceUtils
