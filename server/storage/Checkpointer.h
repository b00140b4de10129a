#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace orvane::server {

// Copies the database's write-ahead log into the file itself, on a thread and a connection of its own, so that the
// thread that serves seldom waits for the disk. That thread commits and says how long the log has grown; once it is
// long and all but a short tail of it has been copied, that thread copies the tail itself between two transactions,
// and its next write starts the log afresh. The Database owns it, and it must go before the serving connection.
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

    void copyWhenAsked(std::stop_token stop);

    std::unique_ptr<sqlite3, Closer> connection_;
    std::mutex mutex_;
    std::condition_variable_any asked_;
    bool isAsked_ = false;
    std::atomic<int> copiedPages_ = 0; // of the log as it stood when the last copy began
    std::atomic<bool> isCopying_ = false;
    int askedAt_ = 0; // the log's length at the last request; the serving thread's
    std::jthread thread_;
};

} // namespace orvane::server
