/*
 * Plays the server's side of a TCP connection with plain socket calls on the caller's thread. The
 * constructor binds a port, listen() opens it, accept() takes a client, and read() and write()
 * then work on that one connection. Waits for input go through becomesReadable(), so a silent
 * client ends them after a time limit.
 */
#include "tests/game/framework/LoopbackPeer.h"

#include "game/framework/net/ByteBuffer.h"
#include "game/framework/net/Message.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <utility>

namespace orvane::test {
namespace {

constexpr int kPatienceMs = 20000;
// Small, so that a peer that does not read soon stalls the sender.
constexpr int kReceiveWindow = 8192;

// poll() also wakes for a hang-up or an error, so true can mean that the next recv() returns 0 or
// fails.
bool becomesReadable(int descriptor, int timeoutMs = kPatienceMs) {
    pollfd watched{descriptor, POLLIN, 0};
    return poll(&watched, 1, timeoutMs) > 0;
}

} // namespace

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    const int on = 1;
    setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Set before listen(), because accepted sockets inherit the size and the window is settled
    // during the handshake.
    setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &kReceiveWindow, sizeof kReceiveWindow);

    // The port stays 0, so the system picks a free one, which getsockname() then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, length) == 0 && getsockname(listener_, generic, &length) == 0)
        port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    hangUp();
    close(listener_);
}

void LoopbackPeer::listen() {
    ::listen(listener_, SOMAXCONN);
}

bool LoopbackPeer::accept() {
    hangUp();
    if (becomesReadable(listener_)) connection_ = ::accept(listener_, nullptr, nullptr);
    return connection_ >= 0;
}

void LoopbackPeer::hangUp() {
    if (connection_ >= 0) close(std::exchange(connection_, -1));
}

void LoopbackPeer::write(std::string_view bytes) {
    send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string LoopbackPeer::read(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count && becomesReadable(connection_)) {
        const ssize_t received = recv(connection_, bytes.data() + filled, count - filled, 0);
        if (received <= 0) break;
        filled += received;
    }
    return bytes.substr(0, filled);
}

std::string LoopbackPeer::readFrame() {
    constexpr int kLengthOffset = 9;
    constexpr int kIdSize = 4;
    std::string frame = read(Message::kHeaderSize);
    // The length includes the id already read with the header: a length of 7 leaves 3 bytes of
    // body.
    if (frame.size() == Message::kHeaderSize) frame += read(ByteBuffer::bytesToInt(&frame[kLengthOffset]) - kIdSize);
    return frame;
}

bool LoopbackPeer::hasUnreadBytes() const {
    return becomesReadable(connection_, 50);
}

} // namespace orvane::test
