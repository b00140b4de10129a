#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

// Small values that outlive the process; safe to use from any thread.
//
// The file is a journal: a change appends one checksummed record, so a write costs one system call and a kill in
// mid-write loses that record alone. The journal is rewritten when it is mostly stale records.
class KeyValueStore {
public:
    // The store in the writable folder, opened on first use.
    static KeyValueStore& shared();
    // Lets the next shared() read the writable folder afresh. No reference to the old store may be in use.
    static void closeShared();

    explicit KeyValueStore(std::string path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    // The empty text removes the key.
    void setString(std::string_view key, std::string_view value);
    void setBool(std::string_view key, bool value);

private:
    std::size_t replay(std::string_view journal);
    void apply(std::string_view key, std::string_view value);
    bool append(std::string_view record);
    void rewrite();
    void openJournal();
    void closeJournal();

    const std::string path_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
    int journal_ = -1;        // file descriptor; -1 while the file does not hold all of values_
    std::size_t records_ = 0; // in the journal, stale ones included
};

} // namespace engine
