/*
 * Builds the text keys for values kept per user: the user id, an underscore and a slot number,
 * then for cool-downs a skill id or nothing and a suffix. The user id is read from LoginModel at
 * each call, so a key follows whoever is logged in.
 */
#include "game/account/login/LoginModel.h"
#include "game/framework/data/CLocalData.h"

namespace orvane::localkey {
namespace {

// The gap after 9 leaves 10 and 11 for further formation rows. These numbers end up in the keys,
// so changing one loses sight of values saved under it.
enum Slot { LastServer = 5, FirstFormationRow = 9, BossFightLost = 12, SkillCoolDown = 13, AdCoolDown = 14 };

// A cool-down takes two keys: when it was recorded, and how much of it was left then.
constexpr const char* kStamp = "0";
constexpr const char* kLeft = "1";

std::string userKey(int slot) {
    return std::to_string(LoginModel::getInstance()->userInfo.userID) + "_" + std::to_string(slot);
}

} // namespace

std::string lastServer() {
    return userKey(LastServer);
}
std::string formationRow(int row) {
    return userKey(FirstFormationRow + row);
}
std::string bossFightLost() {
    return userKey(BossFightLost);
}
std::string skillCoolDownStamp(int skillId) {
    // For user 7 and skill 4 this gives "7_1340".
    return userKey(SkillCoolDown) + std::to_string(skillId) + kStamp;
}
std::string skillCoolDownLeft(int skillId) {
    return userKey(SkillCoolDown) + std::to_string(skillId) + kLeft;
}
std::string adCoolDownStamp() {
    return userKey(AdCoolDown) + kStamp;
}
std::string adCoolDownLeft() {
    return userKey(AdCoolDown) + kLeft;
}

} // namespace orvane::localkey
