/*
 * Encodes a body once per message id and key, then queues the stored frame for each later player.
 */
#include "server/world/SharedFrames.h"

#include "server/world/Envelope.h"

namespace orvane::server {

void SharedFrames::push(Player& player, int messageId, std::vector<int> key, const std::function<JsonObject()>& data) {
    if (!player.isOnline()) return;
    std::pair address{messageId, std::move(key)};
    // Only a new key empties a full store.
    if (frames_.size() >= kMaxKept && !frames_.contains(address)) frames_.clear();
    auto [kept, isNew] = frames_.try_emplace(std::move(address));
    if (isNew) {
        try {
            kept->second = player.world().encode(messageId, success(data().value()));
        } catch (...) {
            // An empty frame left here would pass for a finished one and go to the next player.
            frames_.erase(kept);
            throw;
        }
    }
    player.world().sendFrame(player.id(), kept->second);
}

} // namespace orvane::server
