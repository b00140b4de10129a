#pragma once

#include <string>

namespace orvane::server {

// One game connection, as the rules' side sees it. The transport owns it. Neither call takes effect on anything
// but the socket before it returns.
class Peer {
public:
    static constexpr int kAnonymous = 0;

    virtual void send(std::string frame) = 0;
    // Reads no more, and closes once the other side has had time to take what was sent.
    virtual void close() = 0;

    int playerId = kAnonymous; // set by the World at role login
    std::string session;       // the login whose token the role login showed, within which requests are numbered

protected:
    ~Peer() = default;
};

} // namespace orvane::server
