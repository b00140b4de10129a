#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::server {

class Database;

// The replies to each player's latest numbered requests, stored with the requests' effects, so that a request that
// the game sends again is answered as it was the first time and not applied twice. The game numbers its requests one
// after another within one login, and a serial is known only under the token of that login: a game that starts again
// logs in afresh and counts from the beginning without meeting its old numbers. The Dispatcher owns it.
class ReplyLog {
public:
    // How many of a player's latest serials are known. The game resends only what went unanswered when its connection
    // dropped, and asks for nothing else until it has done so.
    static constexpr std::uint32_t kWindow = 16;

    explicit ReplyLog(Database& database);

    // The envelope that answered the request, as JSON text; nothing if it is not known.
    std::optional<std::string> find(int playerId, std::string_view session, std::uint32_t serial, int messageId);
    // Inside the request's transaction. Forgets the reply to the serial kWindow before it.
    void keep(int playerId, std::string_view session, std::uint32_t serial, int messageId, std::string_view reply);

private:
    Database& database_;
};

} // namespace orvane::server
