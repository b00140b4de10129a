#pragma once

#include "server/transport/Acceptor.h"
#include "server/transport/Intake.h"

#include <asio/thread_pool.hpp>

namespace orvane::server {

// Carries HTTP's bytes, one request per connection. A worker sees a request only once it has arrived in full, and does
// not wait for the reply to leave, so a peer that is slow or never ends holds no thread and little memory. Every
// connection counts among those logging in until it closes, and may be closed for a newcomer until its request is in.
// HttpListener owns it.
class HttpSockets {
public:
    struct Reply {
        std::string bytes;
        bool isPostponed = false; // leaves after a pause, which holds no thread
    };
    // Turns the bytes of a request from a network (see networkOf) into those of its reply. Runs on the workers, several
    // at once.
    using Responder = std::function<Reply(std::string_view request, const std::string& network)>;

    static constexpr std::chrono::seconds kPostponement{1};

    // Takes the port; throws when it cannot.
    HttpSockets(const std::string& address, int port, const IntakeLimits& limits, Responder responder);
    // Waits for the requests that the workers have begun, and drops the others.
    ~HttpSockets();

    void start();
    int port() const { return acceptor_.port(); }

private:
    class Exchange;

    static constexpr std::size_t kWorkers = 16;

    Responder responder_;
    Intake intake_; // on the network's thread
    asio::thread_pool network_{1};
    asio::thread_pool workers_{kWorkers}; // dies first: its queue holds sockets of the network's
    Acceptor acceptor_;
};

} // namespace orvane::server
