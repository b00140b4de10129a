#include "server/world/ReplyLog.h"

#include "game/framework/utils/JsonText.h"
#include "server/storage/Database.h"

#include <string>

namespace orvane::server {
namespace {

// Beside the player's records, on the pages that the request's own effects change anyway: a reply kept elsewhere would
// cost the disk a page more for every request.
std::string keyOf(std::uint32_t serial) {
    return "reply." + std::to_string(serial % ReplyLog::kWindow);
}

} // namespace

ReplyLog::ReplyLog(Database& database) : database_(database) {}

std::optional<Json::Value> ReplyLog::find(int playerId, std::string_view session, std::uint32_t serial, int messageId) {
    const auto rows = database_.run("SELECT json FROM records WHERE owner = ? AND key = ?", {playerId, keyOf(serial)});
    if (rows.empty()) return std::nullopt;
    const Json::Value kept = parseJson(rows[0][0]).value_or(Json::Value());
    const Json::Value &keptSerial = kept["serial"], &keptMessage = kept["message"];
    const bool isSame = kept["session"] == std::string(session) && keptSerial.isUInt() &&
                        keptSerial.asUInt() == serial && keptMessage.isInt() && keptMessage.asInt() == messageId;
    if (!isSame) return std::nullopt;
    return kept["reply"];
}

void ReplyLog::keep(int playerId, std::string_view session, std::uint32_t serial, int messageId,
                    const Json::Value& reply) {
    Json::Value kept;
    kept["session"] = std::string(session);
    kept["serial"] = serial;
    kept["message"] = messageId;
    kept["reply"] = reply;
    database_.run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {playerId, keyOf(serial), writeJson(kept)});
}

} // namespace orvane::server
