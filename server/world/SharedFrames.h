#pragma once

#include "server/world/Player.h"

namespace orvane::server {

// Pushes that many players hear alike, such as the news of a new day, which reaches every player online within a
// second: each distinct body is enciphered once. The key names everything that the body depends on.
class SharedFrames {
public:
    // Like Player::push; `data` is asked only for a key that has not been seen.
    void push(Player& player, int messageId, std::vector<int> key, const std::function<JsonObject()>& data);

private:
    static constexpr std::size_t kMaxKept = 256;

    std::map<std::pair<int, std::vector<int>>, std::string> frames_;
};

} // namespace orvane::server
