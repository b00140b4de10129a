#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <functional>
#include <string>

namespace orvane::server {

// Holds a port and hands over every connection that arrives on it. Its executor must have stopped before it dies.
class Acceptor {
public:
    using Handler = std::function<void(asio::ip::tcp::socket)>;

    // Throws std::runtime_error when it cannot take the port; `purpose` completes "cannot listen for".
    Acceptor(const asio::any_io_executor& executor, const std::string& address, int port, const std::string& purpose);

    void start(Handler onConnection);
    int port() const { return port_; }

private:
    void acceptNext();

    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer retry_;
    int port_;
    Handler onConnection_;
};

} // namespace orvane::server
