/*
 * Makes the hourly backups of the world's database, rotates them, and puts one back on request. A
 * timer on the serving thread starts a copy when the hour's name changes, and the copy moves on
 * one step per posted handler. The finished file then goes to the checker thread, which syncs and
 * verifies it, gives it its final name and drops the old ones. The free functions serve startup
 * and recovery, and they treat the backups folder as the sign that a world was here.
 */
#include "server/storage/Backups.h"

#include "server/storage/Database.h"

#include <asio/post.hpp>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>

namespace orvane::server {
namespace {

namespace fs = std::filesystem;

constexpr int kPagesPerStep = 256; // a megabyte at a time
// These count files and not hours, so after a pause of the server the 24 newest reach further back
// than a day.
constexpr std::size_t kHourlyKept = 24;
constexpr std::size_t kDailyKept = 7;
constexpr std::chrono::seconds kCheckInterval{1};
constexpr std::string_view kPrefix = "world-";
constexpr std::string_view kSuffix = ".db";
// The sizeof of a literal counts its closing zero, hence the -1: a whole name has 22 characters,
// and the part up to the day has 16.
constexpr std::size_t kNameLength = sizeof "world-2026-03-10-12.db" - 1;
constexpr std::size_t kDayLength = sizeof "world-2026-03-10" - 1;

// The exact length keeps out a copy in progress, whose name ends in ".partial".
bool isBackupName(const std::string& name) {
    return name.size() == kNameLength && name.starts_with(kPrefix) && name.ends_with(kSuffix);
}

// "ok", or what is wrong with the file.
std::string integrityOf(const std::string& path) {
    // SQLite may hand out a connection even when opening fails, so it is closed on both paths;
    // closing null does nothing.
    sqlite3* connection = nullptr;
    std::string verdict = "it cannot be opened";
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // The argument 1 ends the check at the first fault, which is enough for a verdict.
        sqlite3_prepare_v2(connection, "PRAGMA integrity_check(1)", -1, &statement, nullptr);
        const int status = statement ? sqlite3_step(statement) : SQLITE_ERROR;
        // The text belongs to the statement, so it is copied into the verdict before the statement
        // is finalized.
        verdict = status == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                                       : sqlite3_errmsg(connection);
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return verdict;
}

// Makes a copy of the world's own file stand alone, on the disk, and checks it whole. Empty when it is good.
std::string finishCopy(const std::string& path) {
    sqlite3* connection = nullptr;
    // The world's file is in WAL mode, which its header records, so the copied pages carry that
    // mode too. Leaving it here means the backup needs no -wal or -shm file beside it.
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(connection, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(connection);
    // The copy was written with synchronous off, so SQLite has not synced those pages. Syncing
    // through a new descriptor works, since fsync covers the file and not just what this
    // descriptor wrote.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool isStored = file >= 0 && fsync(file) == 0;
    if (file >= 0) close(file);
    if (!isStored) return "it cannot be written to the disk";
    const std::string verdict = integrityOf(path);
    return verdict == "ok" ? "" : verdict;
}

// Lists the newest first: the names hold year, month, day and hour in fixed widths, so text order
// is time order. A folder that cannot be opened gives an empty list.
std::vector<std::string> backupsIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (const std::string name = entry.path().filename(); isBackupName(name)) names.push_back(name);
    std::ranges::sort(names, std::greater());
    return names;
}

// "2026-03-10 12:00" of "world-2026-03-10-12.db".
std::string timeOf(const std::string& name) {
    // The prefix is 6 long and the day part ends at 16, so this takes 10 characters from 6 and,
    // past the dash, 2 from 17.
    return name.substr(kPrefix.size(), kDayLength - kPrefix.size()) + " " + name.substr(kDayLength + 1, 2) + ":00";
}

void report(const std::string& what) {
    std::fprintf(stderr, "orvane-server: %s\n", what.c_str());
}

} // namespace

Backups::Backups(asio::io_context& io, Database& database, std::shared_ptr<const Clock> clock, std::string folder)
    : database_(database), clock_(std::move(clock)), folder_(std::move(folder)), timer_(io) {
    keepChecking();
}

// The copy reads from the database's connection, so it is given up while that is still open. The
// join then waits for a check already handed over, which finishes its rename and rotation.
Backups::~Backups() {
    abandonCopy();
    checker_.join();
}

// Sets the timer again only after backUp returns, so checks never overlap. A cancelled wait
// arrives with an error and ends the chain without touching this object.
void Backups::keepChecking() {
    backUp();
    timer_.expires_after(kCheckInterval);
    timer_.async_wait([this](asio::error_code error) {
        if (!error) keepChecking();
    });
}

void Backups::backUp() {
    const std::string name = backupName(clock_->now());
    if (copying_ || name == latest_) return;
    // Noted before anything can fail, so a backup that fails is tried again in the next hour and
    // not every second. It also stays the name of the copy under way, since no other begins until
    // copying_ is null.
    latest_ = name;
    std::error_code error;
    if (fs::exists(fs::path(folder_) / name, error)) return;

    copyPath_ = fs::path(folder_) / (name + ".partial");
    // A process that died during a copy may have left this file behind.
    fs::remove(copyPath_, error);
    // The copy's last step would otherwise wait for the disk on the serving thread; the checker syncs it instead.
    if (sqlite3_open_v2(copyPath_.c_str(), &copy_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_exec(copy_, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) == SQLITE_OK)
        copying_ = sqlite3_backup_init(copy_, "main", database_.handle(), "main");
    if (!copying_) {
        // The message belongs to the connection, so it is read before abandonCopy closes it.
        report("cannot begin the backup " + copyPath_ + ": " + sqlite3_errmsg(copy_));
        return abandonCopy();
    }
    copySomePages();
}

void Backups::copySomePages() {
    // The source is the connection that also does the writing, so SQLite carries writes made
    // between two steps into the copy and need not start over.
    const int status = sqlite3_backup_step(copying_, kPagesPerStep);
    if (status == SQLITE_OK || status == SQLITE_BUSY || status == SQLITE_LOCKED) {
        // Posting instead of looping lets requests run in between: a database of 10,000 pages
        // takes 40 steps of at most 256.
        asio::post(timer_.get_executor(), [this] { copySomePages(); });
        return;
    }
    // The backup must be finished before its target connection can close. Clearing the members as
    // well leaves abandonCopy nothing to undo once the file is handed over.
    sqlite3_backup_finish(std::exchange(copying_, nullptr));
    sqlite3_close(std::exchange(copy_, nullptr));
    const std::string partial = std::exchange(copyPath_, {});
    if (status != SQLITE_DONE) {
        report("the backup " + partial + " failed: " + sqlite3_errstr(status));
        std::error_code ignored;
        fs::remove(partial, ignored);
        return;
    }
    // The task holds its own copies of the strings and touches no member, so it needs no lock
    // against the serving thread.
    asio::post(checker_, [partial, folder = folder_, name = latest_] {
        std::error_code error;
        if (const std::string fault = finishCopy(partial); !fault.empty()) {
            report("dropped the backup " + partial + ", which is damaged: " + fault);
            fs::remove(partial, error);
            return;
        }
        // The final name appears only after the check, and the rotation follows so that it counts
        // the new backup.
        fs::rename(partial, fs::path(folder) / name, error);
        for (const std::string& old : backupsToDrop(backupsIn(folder)))
            fs::remove(fs::path(folder) / old, error);
    });
}

void Backups::abandonCopy() {
    if (copying_) sqlite3_backup_finish(std::exchange(copying_, nullptr));
    if (copy_) sqlite3_close(std::exchange(copy_, nullptr));
    std::error_code ignored;
    if (!copyPath_.empty()) fs::remove(std::exchange(copyPath_, {}), ignored);
}

std::string backupsFolderOf(const std::string& databasePath) {
    return fs::path(databasePath).parent_path() / "backups";
}

std::string backupName(Seconds time) {
    const std::tm local = Clock::calendar(time);
    char name[kNameLength + 1];
    return {name, std::strftime(name, sizeof name, "world-%Y-%m-%d-%H.db", &local)};
}

// Walks from the newest to the oldest and keeps the first 24, plus the newest of each of the first
// seven days met. With hourly backups from 2026-03-08-00 to 2026-03-10-12, 61 in all, the first 24
// reach back to 2026-03-09-13. The rest of the 9th is dropped, as that day is already in the set,
// and of the 8th only hour 23 stays, so 36 go and 25 remain.
std::vector<std::string> backupsToDrop(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& name) { return !isBackupName(name); });
    std::ranges::sort(names, std::greater());
    std::set<std::string> days; // whose newest backup is kept
    std::vector<std::string> dropped;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string day = names[i].substr(0, kDayLength);
        const bool newestOfItsDay = !days.contains(day) && days.size() < kDailyKept;
        if (newestOfItsDay) days.insert(day);
        if (i >= kHourlyKept && !newestOfItsDay) dropped.push_back(names[i]);
    }
    return dropped;
}

std::string databaseFileOf(const std::string& dataDirectory) {
    return fs::path(dataDirectory) / "server" / "world.db";
}

std::string worldDatabasePath(const std::string& dataDirectory) {
    const std::string path = databaseFileOf(dataDirectory);
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    // True only when the folder was made just now, so the permissions of an existing one are left
    // alone.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw std::runtime_error("cannot create " + folder.string() + ": " + error.message());

    const std::string backups = backupsFolderOf(path);
    // The backups' folder is made with the world, so it shows that there was one; so does a database file or a log
    // left by a server from before backups were kept, since it wrote its tables at once. Until a checkpoint, a world
    // may live in its write-ahead log alone.
    const auto isEmpty = [&](const std::string& file) { return fs::file_size(file, error) == 0 || error; };
    const bool isThere = fs::exists(path, error);
    const bool heldWorld = fs::exists(backups, error) || isThere || !isEmpty(path + "-wal");
    // A missing file counts as empty in isEmpty. A database of 0 bytes therefore passes when its
    // log has content, but a log without a database file is refused.
    if (heldWorld && (!isThere || (isEmpty(path) && isEmpty(path + "-wal"))))
        throw std::runtime_error("the database " + path + (isThere ? " is empty" : " is missing") +
                                 ", but this folder held a world; " + restoreAdvice(path));
    // Made only after the test above: on a first start, an earlier folder would look like the
    // trace of a lost world.
    if (fs::create_directory(backups, error)) fs::permissions(backups, fs::perms::owner_all, error);
    return path;
}

std::string restoreAdvice(const std::string& databasePath) {
    const std::string folder = backupsFolderOf(databasePath);
    for (const std::string& name : backupsIn(folder)) {
        const std::string path = fs::path(folder) / name;
        // This reads a whole backup, so the search stops at the first good one.
        if (integrityOf(path) == "ok")
            return "to put back the newest good backup, of " + timeOf(name) +
                   ", start the server as before with --restore " + path;
    }
    std::error_code error;
    // When the folder exists it must be moved away too, or worldDatabasePath would go on refusing
    // to start a new world.
    if (!fs::exists(folder, error))
        return "there is no backup of it, and to start a new world instead, move " + databasePath +
               " and its -wal and -shm files away";
    return "there is no good backup of it in " + folder + ", and to start a new world instead, move the database and " +
           "that folder away";
}

void restoreBackup(const std::string& dataDirectory, const std::string& backup) {
    // Comes before anything is moved, so a bad backup leaves the present world in place.
    if (const std::string verdict = integrityOf(backup); verdict != "ok")
        throw std::runtime_error(backup + " is not a good backup: " + verdict);
    const fs::path folder = fs::path(dataDirectory) / "server";
    const fs::path database = folder / "world.db";
    fs::create_directories(folder);
    // Declared outside the try block so that the lock outlives it, while a failure to take it can
    // still be reworded.
    std::optional<FolderLock> lock; // for as long as files are moved
    try {
        lock.emplace(folder.string());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot put back " + backup + ": " + error.what());
    }

    // What was there is kept, with its journal, under a name that SQLite can still open.
    const std::tm now = Clock::calendar(std::time(nullptr));
    char stamp[sizeof "20260310-120000"];
    std::string setAside =
        "world-before-restore-" + std::string(stamp, std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &now));
    // The first pass finds no dot and appends ".2"; a later one cuts that off and appends ".3".
    for (int again = 2; fs::exists(folder / (setAside + ".db")); ++again)
        setAside = setAside.substr(0, setAside.rfind('.')) + "." + std::to_string(again);
    setAside += ".db";
    // A log left beside the restored file could be taken by SQLite for that file's own.
    for (const char* journal : {"", "-wal", "-shm"}) {
        if (fs::exists(database.string() + journal))
            fs::rename(database.string() + journal, folder / (setAside + journal));
    }
    // Copied under another name first, so a copy that fails halfway never stands as world.db.
    const fs::path partial = database.string() + ".partial";
    fs::copy_file(backup, partial, fs::copy_options::overwrite_existing);
    fs::rename(partial, database);
    fs::create_directories(backupsFolderOf(database));
}

} // namespace orvane::server
