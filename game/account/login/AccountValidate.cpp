/*
 * Tests typed texts rule by rule and stops at the first one broken, so the player sees one reason
 * at a time. Each refusal goes through refuse(), which shows the message and returns the false
 * that the check hands on.
 */
#include "game/account/login/AccountValidate.h"

#include "game/framework/ui/CustomPop.h"
#include "game/framework/utils/StringFormat.h"

namespace orvane {
namespace {

constexpr std::size_t kMinCredentialBytes = 6;
constexpr std::size_t kMinNicknameBytes = 4;

bool refuse(const std::string& reason) {
    CustomPop::show(reason);
    return false;
}

bool refuseLength(const std::string& rule, std::size_t limit) {
    return refuse(rule + std::to_string(limit) + "个字符!");
}

} // namespace

bool AccountValidate::checkUserID(std::string_view text) {
    if (text.empty()) return refuse("帐号不能为空!");
    if (!StringFormat::machString_E_N_UNDERLINE(text)) return refuse("用户名包含非法字符!");
    if (text.size() < kMinCredentialBytes) return refuseLength("帐号最少", kMinCredentialBytes);
    // Both limits are inclusive: 6 to 12 bytes pass.
    if (text.size() > kMaxBytes) return refuseLength("帐号不能超过", kMaxBytes);
    return true;
}

bool AccountValidate::checkPasswd(std::string_view password, std::string_view repeatedPassword) {
    // Either field being empty is enough to refuse, before the two are compared.
    if (password.empty() || repeatedPassword.empty()) return refuse("密码不能为空!");
    if (password != repeatedPassword) return refuse("两次输入密码不一致!");
    if (!StringFormat::machString_E_N_UNDERLINE(password)) return refuse("密码只有由字母/下划线/数字组成!");
    if (password.size() < kMinCredentialBytes) return refuseLength("密码最少", kMinCredentialBytes);
    if (password.size() > kMaxBytes) return refuseLength("密码不能超过", kMaxBytes);
    return true;
}

bool AccountValidate::checkNickname(std::string_view text) {
    if (text.empty()) return refuse("昵称不能为空!");
    // Sizes are in bytes: one Chinese character makes 3 and is too short, two make 6 and pass, and
    // four just fill the limit of 12.
    if (text.size() < kMinNicknameBytes) return refuse("昵称太短");
    if (text.size() > kMaxBytes) return refuseLength("昵称不能超过", kMaxBytes);
    return true;
}

} // namespace orvane
