#include "server/world/ReplyLog.h"

#include "server/storage/Database.h"

namespace orvane::server {

// A row per player and place in the window, so that keeping a reply is one write that replaces the oldest.
ReplyLog::ReplyLog(Database& database) : database_(database) {
    database_.run("CREATE TABLE IF NOT EXISTS replies ("
                  "player INTEGER NOT NULL, slot INTEGER NOT NULL, session TEXT NOT NULL, serial INTEGER NOT NULL, "
                  "message INTEGER NOT NULL, reply TEXT NOT NULL, PRIMARY KEY (player, slot)) WITHOUT ROWID");
}

std::optional<std::string> ReplyLog::find(int playerId, std::string_view session, std::uint32_t serial, int messageId) {
    const auto rows = database_.run(
        "SELECT reply FROM replies WHERE player = ? AND slot = ? AND session = ? AND serial = ? AND message = ?",
        {playerId, std::int64_t{serial % kWindow}, session, std::int64_t{serial}, messageId});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
}

void ReplyLog::keep(int playerId, std::string_view session, std::uint32_t serial, int messageId,
                    std::string_view reply) {
    database_.run("INSERT OR REPLACE INTO replies VALUES (?, ?, ?, ?, ?, ?)",
                  {playerId, std::int64_t{serial % kWindow}, session, std::int64_t{serial}, messageId, reply});
}

} // namespace orvane::server
