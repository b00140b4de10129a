#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace orvane::server {

// Copies the database's write-ahead log into the file itself, on a thread and a connection of its own, so that the
// thread that serves seldom waits for the disk. That thread commits and says how long the log has grown; once it is
// long, and the other thread has copied all but what came while it copied, that thread copies the rest itself between
// two transactions, and its next write starts the log afresh. The Database owns it; it goes before the serving
// connection.
class Checkpointer {
public:
    // Opens its own connection to the database in WAL mode at `path`; throws std::runtime_error when it cannot.
    explicit Checkpointer(const std::string& path);
    ~Checkpointer();

    // On the serving thread, after each commit of `serving`, with the length of the log in pages.
    void committed(sqlite3* serving, int pages);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void ask(int pages);
    void copyWhenAsked(std::stop_token stop);

    std::unique_ptr<sqlite3, Closer> connection_;
    std::mutex mutex_;
    std::condition_variable_any asked_;
    std::condition_variable done_;
    bool isAsked_ = false;
    bool isCopying_ = false; // from the moment it is asked
    int copiedPages_ = 0;    // of the current log
    // The serving thread's.
    int askedAt_ = 0; // the log's length at the last request
    bool hasAskedForTail_ = false;
    std::jthread thread_;
};

} // namespace orvane::server
