#pragma once

#include "server/transport/Acceptor.h"

#include <asio/thread_pool.hpp>

namespace orvane::server {

// Carries HTTP's bytes, one request per connection. A worker sees a request only once it has arrived in full, and does
// not wait for the reply to leave, so a peer that is slow or never ends holds no thread and little memory.
// HttpListener owns it.
class HttpSockets {
public:
    // Turns the bytes of a request into those of its reply. Runs on the workers, several at once.
    using Responder = std::function<std::string(std::string_view request)>;

    // Takes the port; throws when it cannot.
    HttpSockets(const std::string& address, int port, Responder responder);
    // Waits for the requests that the workers have begun, and drops the others.
    ~HttpSockets();

    void start();
    int port() const { return acceptor_.port(); }

private:
    class Exchange;

    static constexpr std::size_t kWorkers = 16;

    Responder responder_;
    asio::thread_pool network_{1};
    asio::thread_pool workers_{kWorkers}; // dies first: its queue holds sockets of the network's
    Acceptor acceptor_;
};

} // namespace orvane::server
