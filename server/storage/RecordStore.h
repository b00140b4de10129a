#pragma once

#include "server/storage/RecordCodec.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

namespace orvane::server {

class Database;

// Typed state, kept in memory and written through to the database. A record type names itself with
// `static constexpr std::string_view kKey` and lists its members as RecordCodec.h describes; each owner has one
// record of each type, which starts as the type's defaults. References hold until the transaction ends.
class RecordStore {
public:
    explicit RecordStore(Database& database) : database_(database) {}

    template <class T>
    const T& get(int owner) {
        return find<T>(owner);
    }

    // What is changed through this reference is stored when the transaction commits, and forgotten when it fails.
    template <class T>
    T& edit(int owner) {
        T& record = find<T>(owner);
        edited_.emplace(owner, T::kKey);
        return record;
    }

    void writeEdits();
    void keepEdits() { edited_.clear(); }
    void dropEdits();

private:
    using Address = std::pair<int, std::string_view>;

    struct Slot {
        virtual ~Slot() = default;
        virtual Json::Value encode() const = 0;
    };

    template <class T>
    struct SlotOf final : Slot {
        Json::Value encode() const override { return codec::encode(record); }
        T record{};
    };

    template <class T>
    T& find(int owner) {
        const Address address{owner, T::kKey};
        std::unique_ptr<Slot>& slot = slots_[address];
        if (!slot) {
            auto loaded = std::make_unique<SlotOf<T>>();
            if (const auto stored = read(address)) loaded->record = codec::decode<T>(*stored);
            slot = std::move(loaded);
        }
        return dynamic_cast<SlotOf<T>&>(*slot).record; // throws if two types share a key
    }

    std::optional<Json::Value> read(const Address& address);

    Database& database_;
    std::map<Address, std::unique_ptr<Slot>> slots_;
    std::set<Address> edited_;
};

} // namespace orvane::server
