#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace orvane::server {

class Checkpointer;

// Only one server may use a world: records are cached in memory, so a second one would undo this one's work, and a
// backup must not be put back under a server that is using the world. The folder is locked rather than the file, of
// which SQLite must close every descriptor itself. Throws std::runtime_error when another holds it.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

// The server's SQLite file, held exclusively for as long as this object lives. Every failure throws
// std::runtime_error. It belongs to the World and is used on its thread only.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    // Creates a missing file. One that is damaged, in use, or of another schema is refused and left untouched; for one
    // that is damaged, the refusal names the backup to put back.
    explicit Database(const std::string& path);
    ~Database();

    // `sql` must be a literal: its statement is prepared once and kept.
    std::vector<Row> run(const char* sql, std::initializer_list<Parameter> parameters = {});

    void begin() { run("BEGIN"); }
    void commit() { run("COMMIT"); }
    void rollBack() noexcept;

    // For the online backup, between transactions.
    sqlite3* handle() { return connection_.get(); }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void open(const std::string& path);
    void runScript(const char* sql);
    sqlite3_stmt* prepared(const char* sql);
    [[noreturn]] void fail() const;

    std::optional<FolderLock> folderLock_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
    std::unique_ptr<Checkpointer> checkpointer_;
};

} // namespace orvane::server
