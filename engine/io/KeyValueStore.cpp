/*
 * Keeps a map of strings in memory and mirrors it to an append-only file. Construction replays the
 * file into the map; from then on reads are answered from the map alone, while a change updates
 * the map first and then appends one record or rewrites the file from the map. The journal
 * descriptor doubles as a state flag: while it is -1 the next change ends in a rewrite, which is
 * how a torn tail or a failed write is made good.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/WriteAll.h"

#include <fcntl.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr const char* kFileName = "values.store";
// A rewrite waits for the disk, so it is put off until this many stale records have gathered.
constexpr std::size_t kStaleRecordLimit = 16384;

// Followed in the file by the key and the value.
struct RecordHeader {
    // Must stay the first field, because checksumOf() skips exactly these bytes.
    std::uint32_t checksum;
    std::uint32_t keySize;
    std::uint32_t valueSize;
};

// Takes a whole record but leaves out the stored checksum, so damage to the sizes is noticed as
// well as damage to the text.
std::uint32_t checksumOf(std::string_view record) {
    record.remove_prefix(sizeof(RecordHeader::checksum));
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(record.data()), record.size()));
}

// The header goes in twice: first with a zero checksum to complete the record, then with the real
// one. Key "a" and value "xy" give 12 + 1 + 2 = 15 bytes, of which the last 11 are checksummed.
std::string encodeRecord(std::string_view key, std::string_view value) {
    RecordHeader header{0, static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(value.size())};
    std::string record(reinterpret_cast<const char*>(&header), sizeof header);
    record.append(key).append(value);
    header.checksum = checksumOf(record);
    std::memcpy(record.data(), &header, sizeof header);
    return record;
}

std::mutex sharedMutex;
std::unique_ptr<KeyValueStore> sharedStore;

} // namespace

KeyValueStore& KeyValueStore::shared() {
    const std::lock_guard lock(sharedMutex);
    if (!sharedStore) sharedStore = std::make_unique<KeyValueStore>(Files::writablePath() + kFileName);
    return *sharedStore;
}

void KeyValueStore::closeShared() {
    const std::lock_guard lock(sharedMutex);
    sharedStore.reset();
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    const std::string journal = Files::exists(path_) ? Files::read(path_).value_or("") : "";
    // Nothing may be appended behind a torn record: the first write then rewrites the file instead.
    if (replay(journal) == journal.size()) openJournal();
}

KeyValueStore::~KeyValueStore() {
    closeJournal();
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    // An absent key reads as empty and takes the fallback; any stored text other than "true" is
    // false, even when the fallback is true.
    const auto text = getString(key);
    return text.empty() ? fallback : text == "true";
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    // Removing an absent key or storing the same value again costs no record.
    if (found == values_.end() ? value.empty() : found->second == value) return;

    apply(key, value);
    // With 10 keys the rewrite comes once more than 16394 records have been counted.
    const bool mostlyStale = records_ > values_.size() + kStaleRecordLimit;
    // The map already holds the change, so a rewrite saves it without an append.
    if (mostlyStale || !append(encodeRecord(key, value))) rewrite();
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

// Returns the number of bytes that held sound records.
std::size_t KeyValueStore::replay(std::string_view journal) {
    std::string_view rest = journal;
    for (RecordHeader header{}; rest.size() >= sizeof header; ++records_) {
        std::memcpy(&header, rest.data(), sizeof header);
        const std::size_t size = sizeof header + header.keySize + header.valueSize;
        // A record's sizes are what locates the next one, so replay cannot skip a bad record and
        // stops here.
        if (size > rest.size() || checksumOf(rest.substr(0, size)) != header.checksum) break;

        apply(rest.substr(sizeof header, header.keySize), rest.substr(size - header.valueSize, header.valueSize));
        rest.remove_prefix(size);
    }
    return journal.size() - rest.size();
}

// Removal is an empty value, in the file as in the map's interface, so the map itself never holds
// an empty text.
void KeyValueStore::apply(std::string_view key, std::string_view value) {
    if (value.empty())
        values_.erase(std::string(key));
    else
        values_[std::string(key)] = value;
}

bool KeyValueStore::append(std::string_view record) {
    ++records_;
    return journal_ >= 0 && writeAll(journal_, record);
}

// Runs with mutex_ held. If writing fails, the journal stays closed and the next change tries
// again.
void KeyValueStore::rewrite() {
    closeJournal();
    std::string journal;
    for (const auto& [key, value] : values_)
        journal += encodeRecord(key, value);
    records_ = values_.size();

    if (Files::writeAtomically(path_, journal))
        openJournal();
    else
        logError("KeyValueStore", "cannot write " + path_);
}

void KeyValueStore::openJournal() {
    journal_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

void KeyValueStore::closeJournal() {
    if (journal_ >= 0) ::close(journal_);
    journal_ = -1;
}

} // namespace engine
