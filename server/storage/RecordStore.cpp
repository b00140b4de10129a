/*
 * Moves records between memory and the database as JSON text, addressed by owner and record key.
 * find() calls read() when a slot is still empty. writeEdits() stores the edited slots but leaves
 * edited_ filled, so keepEdits() or dropEdits() has to follow to empty it.
 */
#include "server/storage/RecordStore.h"

#include "game/framework/utils/JsonText.h"
#include "server/storage/Database.h"

#include <stdexcept>

namespace orvane::server {

void RecordStore::writeEdits() {
    for (const Address& address : edited_)
        database_.run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)",
                      {address.first, address.second, writeJson(slots_.at(address)->encode())});
}

void RecordStore::dropEdits() {
    // Erasing the slot makes the next find() load the stored state again, and ends the references
    // that edit() gave out.
    for (const Address& address : edited_)
        slots_.erase(address);
    edited_.clear();
}

std::optional<Json::Value> RecordStore::read(const Address& address) {
    const auto& [owner, key] = address;
    const auto rows = database_.run("SELECT json FROM records WHERE owner = ? AND key = ?", {owner, key});
    if (rows.empty()) return std::nullopt;
    // Starting such a record afresh would overwrite what an operator might still mend.
    auto stored = parseJson(rows[0][0]);
    if (!stored)
        throw std::runtime_error("the record " + std::string(key) + " of " + std::to_string(owner) + " is damaged");
    return stored;
}

} // namespace orvane::server
