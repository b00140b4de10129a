#pragma once

#include "server/world/Player.h"

namespace orvane::server {

struct Account {
    int id = 0; // also the player's
    std::string name;
    std::string passwordHash;
};

// The account's one valid login. A new one ends the one before, so two devices cannot keep ousting each other.
struct Ticket {
    static constexpr std::string_view kKey = "ticket";

    std::string tokenDigest;
    bool hasConnected = false; // a role login has used it
    bool hasEntered = false;   // and has reached the game

    void fields(auto& field) {
        field("tokenDigest", tokenDigest);
        field("hasConnected", hasConnected);
        field("hasEntered", hasEntered);
    }
};

// Refuses a name that is taken, whatever its case.
Account createAccount(World& world, const std::string& name, const std::string& passwordHash);
std::optional<Account> findAccount(World& world, const std::string& name);
bool accountExists(World& world, int id);

std::string issueToken(World& world, int accountId);
// The player that the request's "userId" and "token" prove; refuses otherwise.
Player authenticate(World& world, Request request);

// Refuses unless the request's "sign" is the MD5 of the signed text followed by the installation's signing text.
void requireSignature(const Settings& settings, Request request, const std::string& signedText);

} // namespace orvane::server
