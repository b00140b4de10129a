#pragma once

#include "server/rules/shared/Inventory.h"
#include "tests/support/WireClient.h"

#include <gmock/gmock.h>

namespace orvane::test {

// A running server, and players who talk to it over its sockets.
class ServerFixture : public testing::Test {
protected:
    // A new player who is in the game.
    WireClient& enter(const PlayerSeed& seed = {}) {
        account = server.createPlayer(seed);
        return enterAgain();
    }
    // A fresh login of the player who was made last.
    WireClient& enterAgain() { return clients_.emplace_back(server, account); }

    double gold(const WireClient& client) { return amount(client, item::kGold); }
    double diamonds(const WireClient& client) { return amount(client, item::kDiamond); }
    double amount(const WireClient& client, int templateId) { return server.amountOf(client.userId, templateId); }

    TestServer server;
    TestAccount account;

private:
    std::deque<WireClient> clients_;
};

} // namespace orvane::test
