#pragma once

#include "server/rules/shared/Inventory.h"

namespace orvane::server {

// What a mail says and brings. The screen has room for a title of 12 characters and a text of about 110.
struct Letter {
    static constexpr std::size_t kMaxAttachments = 4;

    std::string sender;
    std::string title;
    std::string content;
    Items items = {}; // each amount within 32 bits
};

// Puts the letter into the mailbox of a player, online or not; more items than a mail holds arrive in further mails.
void sendMail(Player& player, const Letter& letter);

} // namespace orvane::server
