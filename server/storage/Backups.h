#pragma once

#include "server/world/Clock.h"

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_backup;

namespace orvane::server {

class Database;

// The database's rotating backups, in backups/ beside it: one for each hour of the clock, of which the last 24 are
// kept, and the last of each of the last seven days. Each is copied through SQLite's online backup a few pages at a
// time on the server's thread, between requests, and checked on a thread of its own before it takes its name, so a
// backup that is there is whole. The Server owns it; it must go before the database.
class Backups {
public:
    Backups(asio::io_context& io, Database& database, std::shared_ptr<const Clock> clock, std::string folder);
    ~Backups();

private:
    // Begins the backup of this hour unless it exists or is under way.
    void backUp();
    void keepChecking();
    void copySomePages();
    void abandonCopy();

    Database& database_;
    std::shared_ptr<const Clock> clock_;
    std::string folder_;
    asio::steady_timer timer_;
    std::string latest_; // the name of the last backup begun
    sqlite3* copy_ = nullptr;
    sqlite3_backup* copying_ = nullptr;
    std::string copyPath_;
    asio::thread_pool checker_{1};
};

// server/world.db below the data folder.
std::string databaseFileOf(const std::string& dataDirectory);
// backups/ beside the database at `databasePath`.
std::string backupsFolderOf(const std::string& databasePath);
// The file name of the backup made at that time: "world-2026-03-10-12.db".
std::string backupName(Seconds time);
// Of the backups' file names, those that the rotation drops.
std::vector<std::string> backupsToDrop(std::vector<std::string> names);

// The world's database below the data folder, with its folder made. Refuses with one sentence for the operator when it
// is missing or empty although the folder held a world.
std::string worldDatabasePath(const std::string& dataDirectory);
// What to tell an operator whose database at that path is damaged: the newest good backup and how to put it back.
std::string restoreAdvice(const std::string& databasePath);
// Puts a backup in the place of the world's database, setting aside what was there. Throws when it is not a good one.
void restoreBackup(const std::string& dataDirectory, const std::string& backup);

} // namespace orvane::server
