#pragma once

#include "game/framework/net/ICommListener.h"
#include "game/framework/net/MessageIds.h"
#include "game/framework/net/SocketCommunicator.h"

#include <algorithm>
#include <vector>

namespace orvane::test {

// The ids of the game server's messages, in the order in which the game hears them. Replies come in the order of
// their requests.
struct Heard final : ICommListener {
    Heard() { SocketCommunicator::getInstance()->addListener(this); }
    ~Heard() { SocketCommunicator::getInstance()->removeListener(this); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    void onRecvMessage(int id, const char*) override { ids.push_back(id); }
    int count(int id) const { return static_cast<int>(std::ranges::count(ids, id)); }
    // Only those among `wanted`.
    std::vector<int> among(const std::vector<int>& wanted) const {
        std::vector<int> found;
        std::ranges::copy_if(ids, std::back_inserter(found),
                             [&](int id) { return std::ranges::count(wanted, id) > 0; });
        return found;
    }

    std::vector<int> ids;
};

} // namespace orvane::test
