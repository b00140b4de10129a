#pragma once

#include <cstddef>
#include <string_view>

namespace orvane {

// Checks what the player typed before it is sent. A check that fails says why in the message box.
class AccountValidate {
public:
    // Of an account id, a password and a nickname alike. A Chinese character counts three.
    static constexpr std::size_t kMaxBytes = 12;

    AccountValidate() = delete;

    static bool checkUserID(std::string_view text);
    static bool checkPasswd(std::string_view password, std::string_view repeatedPassword);
    static bool checkNickname(std::string_view text);
};

} // namespace orvane
