/*
 * Opens the world's SQLite file, runs its statements and turns SQLite's errors into exceptions.
 * Opening takes the folder's lock first, then checks the file, and only then changes its settings
 * or creates the tables. After that, run() looks up or prepares a statement, binds, steps and
 * collects the rows as text. Each commit calls the hook, which tells the Checkpointer how long the
 * write-ahead log has become.
 */
#include "server/storage/Database.h"

#include "server/storage/Backups.h"
#include "server/storage/Checkpointer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace orvane::server {
namespace {

// Text, because run() returns each column as text; it must match the user_version that kSchema
// sets.
constexpr std::string_view kSchemaVersion = "1";
// One transaction holds it all, so a process that dies midway leaves an empty database, which the
// next start takes for a new one.
constexpr const char* kSchema = R"(
    BEGIN;
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL);
    CREATE TABLE nicknames (
        player INTEGER PRIMARY KEY,
        nickname TEXT NOT NULL UNIQUE COLLATE NOCASE);
    CREATE TABLE records (
        owner INTEGER NOT NULL,
        key TEXT NOT NULL,
        json TEXT NOT NULL,
        PRIMARY KEY (owner, key)) WITHOUT ROWID;
    PRAGMA user_version = 1;
    COMMIT;
)";

constexpr const char* kInUse = "it is locked; is Orvane running already?";
constexpr int kBusyMilliseconds = 5000; // for the moments at which the log's copier holds a lock

// A type of its own, so that only damage leads to advice about restoring a backup.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int onCommit(void* checkpointer, sqlite3* connection, const char*, int pages) {
    static_cast<Checkpointer*>(checkpointer)->committed(connection, pages);
    return SQLITE_OK;
}

int bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    const std::string_view text = std::get<std::string_view>(parameter);
    // An empty view may hold a null pointer, which SQLite would bind as NULL and a NOT NULL column
    // would refuse. SQLITE_STATIC makes no copy, so the caller's text must live until the
    // statement has run.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        // The text is fetched before its length, since fetching may convert the value. A NULL
        // column stays an empty string.
        if (const auto* text = sqlite3_column_text(statement, column))
            row[column].assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) {
    // Damaged is caught first because it is also a runtime_error, and the general handler would
    // swallow it.
    try {
        open(path);
    } catch (const Damaged& error) {
        throw std::runtime_error("cannot use the database " + path + ": " + error.what() + "; " + restoreAdvice(path));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot use the database " + path + ": " + error.what());
    }
}

// Stands here, where Checkpointer is a complete type. The members go in reverse order: the
// checkpointer, the statements, the connection they belong to, and last the folder's lock.
Database::~Database() = default;

FolderLock::FolderLock(const std::string& folder)
    : descriptor_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw std::runtime_error("its folder cannot be opened");
    // Does not wait for another holder. The system drops the lock when the descriptor closes, even
    // if the process is killed.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(descriptor_);
        throw std::runtime_error(kInUse);
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

void Database::open(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    folderLock_.emplace(folder);

    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the status is looked at, because fail() reads its message from connection_.
    connection_.reset(connection);
    if (status != SQLITE_OK) fail();

    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    if (run("PRAGMA quick_check(1)").at(0).at(0) != "ok") throw Damaged("it is damaged");
    // A file just created has no schema entries and passes the check above, so it counts as new
    // and skips the version test.
    const bool isNew = run("SELECT 1 FROM sqlite_schema").empty();
    if (!isNew && run("PRAGMA user_version").at(0).at(0) != kSchemaVersion)
        throw std::runtime_error("it was written by another version of the server");

    // A commit reaches the operating system before it returns, so it survives the death of this process.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // Room for the pages of a few thousand players, which every write would otherwise read from the file again.
    runScript("PRAGMA cache_size = -65536"); // KiB
    if (isNew) runScript(kSchema);
    // A checkpoint waits for the disk, which the thread that serves everyone should not.
    checkpointer_ = std::make_unique<Checkpointer>(path);
    // This takes the place of SQLite's own hook, which would checkpoint on the serving thread.
    sqlite3_wal_hook(connection, onCommit, checkpointer_.get());
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Parameter> parameters) {
    // Resets the statement on every way out, also when fail() throws, so that the kept statement
    // can be bound again.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(prepared(sql), &sqlite3_reset);
    int index = 0;
    for (const Parameter& parameter : parameters)
        if (bind(statement.get(), ++index, parameter) != SQLITE_OK) fail();

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(currentRow(statement.get()));
    if (status != SQLITE_DONE) fail();
    return rows;
}

void Database::rollBack() noexcept {
    // Fails, harmlessly, when the error being handled has already ended the transaction.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::runScript(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

sqlite3_stmt* Database::prepared(const char* sql) {
    // The key is the pointer and not the text, so a buffer reused for other SQL would find the old
    // statement. When preparing fails, the entry stays empty and the next call tries again.
    auto& kept = statements_[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
        kept.reset(statement);
    }
    return kept.get();
}

void Database::fail() const {
    const int code = sqlite3_errcode(connection_.get());
    if (code == SQLITE_BUSY) throw std::runtime_error(kInUse);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw Damaged(sqlite3_errmsg(connection_.get()));
    throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

} // namespace orvane::server
