#pragma once

#include <json/value.h>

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
    // How many of a player's latest serials are known. The game sends again only what went unanswered when its
    // connection dropped, as soon as it is back.
    static constexpr std::uint32_t kWindow = 16;

    // The replies are kept among the player's records, as "reply.<serial mod kWindow>".
    explicit ReplyLog(Database& database);

    // The envelope that answered the request; nothing if it is not known.
    std::optional<Json::Value> find(int playerId, std::string_view session, std::uint32_t serial, int messageId);
    // Inside the request's transaction. Forgets the reply to the serial kWindow before it.
    void keep(int playerId, std::string_view session, std::uint32_t serial, int messageId, const Json::Value& reply);

private:
    Database& database_;
};

} // namespace orvane::server
