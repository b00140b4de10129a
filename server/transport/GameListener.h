#pragma once

#include "server/transport/Acceptor.h"
#include "server/transport/Intake.h"

#include <asio/io_context.hpp>

#include <memory>
#include <set>

namespace orvane::server {

class Dispatcher;

// Accepts game connections and moves frames between them and the Dispatcher, on the server's thread.
// The Server owns it, and runs no more handlers once it is destroyed.
class GameListener {
public:
    GameListener(asio::io_context& io, const std::string& address, int port, Dispatcher& dispatcher,
                 const IntakeLimits& limits);
    ~GameListener();

    int port() const { return acceptor_.port(); }
    bool isIdle() const;

private:
    class Connection;

    Acceptor acceptor_;
    Dispatcher& dispatcher_;
    Intake intake_;
    std::set<std::shared_ptr<Connection>> connections_;
};

} // namespace orvane::server
