#include "server/storage/Checkpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace orvane::server {
namespace {

// In pages of 4 KiB. A copy of the log is asked for each time it has grown by this much.
constexpr int kPagesPerCopy = 512;
// From this length on, the serving thread starts the log afresh once the other thread is done.
constexpr int kLongestLog = 4096;
constexpr int kShortTail = 128;
// Should the disk fall behind, the serving thread waits for the other thread from this length on, as SQLite would.
constexpr int kLongestWait = 4 * kLongestLog;
constexpr int kBusyMilliseconds = 5000;

// Only a failure that is no mere overlap with the other copier is worth a line.
void copyLog(sqlite3* connection, int* copied) {
    int pages = 0;
    const int status = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, copied);
    if (status != SQLITE_OK && status != SQLITE_BUSY)
        std::fprintf(stderr, "orvane-server: copying the database's log failed: %s\n", sqlite3_errmsg(connection));
}

// SQLite syncs the database file only after a copy that reaches the end of the log, which a busy server never lets
// this thread's copies do. Syncing here leaves that last copy, on the serving thread, little to wait for.
void syncDatabaseFile(sqlite3* connection) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
        file->pMethods)
        file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
}

} // namespace

void Checkpointer::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Checkpointer::Checkpointer(const std::string& path) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    connection_.reset(connection);
    if (status != SQLITE_OK ||
        sqlite3_exec(connection, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(connection ? sqlite3_errmsg(connection) : "out of memory");
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    thread_ = std::jthread([this](std::stop_token stop) { copyWhenAsked(stop); });
}

Checkpointer::~Checkpointer() {
    thread_.request_stop();
    thread_.join();
}

void Checkpointer::committed(sqlite3* serving, int pages) {
    if (pages < askedAt_) { // the log has started afresh
        askedAt_ = 0;
        hasAskedForTail_ = false;
    }
    if (pages < kLongestLog) {
        if (pages - askedAt_ >= kPagesPerCopy) ask(pages);
        return;
    }

    std::unique_lock lock(mutex_);
    if (pages >= kLongestWait) done_.wait(lock, [this] { return !isCopying_; });
    if (isCopying_) return;
    const int behind = std::max(pages - copiedPages_, 0);
    lock.unlock();
    if (behind > kShortTail && !hasAskedForTail_) {
        hasAskedForTail_ = true;
        return ask(pages);
    }
    // What is left came while the other thread copied: little, unless commits come faster than it can copy.
    int ignored = 0;
    copyLog(serving, &ignored);
    askedAt_ = 0;
    hasAskedForTail_ = false;
    lock.lock();
    copiedPages_ = 0; // of the next log
}

void Checkpointer::ask(int pages) {
    askedAt_ = pages;
    {
        const std::lock_guard lock(mutex_);
        isAsked_ = isCopying_ = true;
    }
    asked_.notify_one();
}

void Checkpointer::copyWhenAsked(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (asked_.wait(lock, stop, [this] { return isAsked_; })) {
        isAsked_ = false;
        lock.unlock();
        int copied = -1;
        copyLog(connection_.get(), &copied);
        syncDatabaseFile(connection_.get());
        lock.lock();
        if (copied >= 0) copiedPages_ = copied;
        if (!isAsked_) {
            isCopying_ = false;
            done_.notify_all();
        }
    }
}

} // namespace orvane::server
