/*
 * Listens on one port and passes accepted sockets to a handler, one after another. start() begins
 * a chain in which acceptNext() arms itself again after each connection, or after a pause when
 * accepting fails.
 */
#include "server/transport/Acceptor.h"

#include <stdexcept>

namespace orvane::server {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kRetryDelay{100};

} // namespace

// port_ is read back from the open socket, so asking for port 0 yields the number the system
// chose.
Acceptor::Acceptor(const asio::any_io_executor& executor, const std::string& address, int port,
                   const std::string& purpose) try
    : acceptor_(executor, tcp::endpoint(asio::ip::make_address(address), static_cast<unsigned short>(port))),
      retry_(executor), port_(acceptor_.local_endpoint().port()) {
} catch (const asio::system_error& error) {
    throw std::runtime_error("cannot listen for " + purpose + " on " + address + ":" + std::to_string(port) + ": " +
                             error.code().message());
}

void Acceptor::start(Handler onConnection) {
    onConnection_ = std::move(onConnection);
    acceptNext();
}

void Acceptor::acceptNext() {
    acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (error) {
            // Out of descriptors, most likely: trying again at once would spin.
            retry_.expires_after(kRetryDelay);
            retry_.async_wait([this](asio::error_code) { acceptNext(); });
            return;
        }
        // The peer may be gone already. Passing error keeps set_option from throwing, and the
        // handler gets the socket all the same.
        socket.set_option(tcp::no_delay(true), error);
        onConnection_(std::move(socket));
        acceptNext();
    });
}

} // namespace orvane::server
