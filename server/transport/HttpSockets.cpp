/*
 * Takes each connection through one request and one reply on a single network thread, and runs
 * only the responder on a worker. An Exchange goes from head to body to respond(), crosses to a
 * worker, and returns to the network thread to pause or write. The step under way holds the
 * Exchange, so request_ and reply_ pass between threads without a lock. Intake and sockets are
 * used on the network thread alone.
 */
#include "server/transport/HttpSockets.h"

#include "server/world/Envelope.h"

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>

#include <algorithm>

namespace orvane::server {
namespace {

using asio::ip::tcp;

// Bounds head and body together: a head of 384 bytes leaves 16000 for the body.
constexpr std::size_t kMaxRequestBytes = 16384;
constexpr std::string_view kEndOfHead = "\r\n\r\n";

// 0 when the head states none.
std::size_t statedBodyLength(std::string head) {
    // The leading line break ties the match to the start of a line, so a longer name that merely
    // ends this way is not taken. The name is in lower case because the head is lowered before the
    // search.
    constexpr std::string_view kHeader = "\r\ncontent-length:";
    std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::size_t place = head.find(kHeader);
    return place == std::string::npos ? 0 : std::strtoull(head.c_str() + place + kHeader.size(), nullptr, 10);
}

} // namespace

// One connection. It closes when no operation holds it any more, so a step that fails just begins no other.
class HttpSockets::Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(tcp::socket socket, HttpSockets& owner)
        : socket_(std::move(socket)), deadline_(socket_.get_executor()), owner_(owner) {}

    void start(const asio::ip::address& from) {
        network_ = networkOf(from);
        // The place belongs to the exchange, so the callback holds it weakly. Closing the socket
        // and cancelling the timer make the pending steps fail and let go of the exchange.
        place_ = owner_.intake_.admit(from, [exchange = weak_from_this()] {
            asio::error_code ignored;
            if (const auto self = exchange.lock()) {
                self->socket_.close(ignored);
                self->deadline_.cancel();
            }
        });
        // No step has begun, so returning releases the last pointer and closes the socket.
        if (!place_) return;
        renewDeadline();
        // Its buffer is made when the first bytes are there.
        socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](asio::error_code error) {
            if (!error) self->readHead();
        });
    }

private:
    void readHead() {
        asio::async_read_until(socket_, asio::dynamic_buffer(request_, kMaxRequestBytes), kEndOfHead,
                               [self = shared_from_this()](asio::error_code error, std::size_t headLength) {
                                   if (!error) self->readBody(headLength);
                               });
    }

    void readBody(std::size_t headLength) {
        const std::size_t bodyLength = statedBodyLength(request_.substr(0, headLength));
        // The buffer's limit keeps headLength within kMaxRequestBytes, so the subtraction cannot
        // wrap. A length too large for the type comes out of strtoull as its maximum and is
        // refused here too.
        if (bodyLength > kMaxRequestBytes - headLength) return;
        const std::size_t arrived = request_.size();
        // The first read may have brought part of the body or more than it. With a head of 100, a
        // body of 50 and 120 bytes arrived, this makes 150 and 30 are still read; with 170
        // arrived, the extra 20 are cut and nothing is read.
        request_.resize(headLength + bodyLength);
        asio::async_read(socket_, asio::buffer(request_) + arrived,
                         [self = shared_from_this()](asio::error_code error, std::size_t) {
                             if (!error) self->respond();
                         });
    }

    void respond() {
        deadline_.cancel();
        // From here a newcomer cannot have this connection closed, which matters because a worker
        // is about to use it.
        place_->hold();
        asio::post(owner_.workers_, [this, self = shared_from_this()]() mutable {
            // If refusalOf() stops an exception, reply_ stays empty and writeFrom(0) lets the
            // connection close without an answer.
            refusalOf("an HTTP request", [this] { reply_ = owner_.responder_(request_, network_); });
            // Moving self leaves the worker no pointer of its own, so the exchange and its place
            // die on the network thread, where the unlocked intake counts belong.
            asio::post(owner_.network_, [self = std::move(self)] { self->leaveAfterPause(); });
        });
    }

    void leaveAfterPause() {
        if (!reply_.isPostponed) return writeFrom(0);
        place_->yield(); // a refusal that waits holds no place that a newcomer needs
        deadline_.expires_after(kPostponement);
        // If a newcomer takes the place during the pause, the callback cancels this timer and the
        // reply is not written.
        deadline_.async_wait([self = shared_from_this()](asio::error_code error) {
            if (!error) self->writeFrom(0);
        });
    }

    void writeFrom(std::size_t sent) {
        if (sent == reply_.bytes.size()) return;
        renewDeadline();
        socket_.async_write_some(asio::buffer(reply_.bytes) + sent,
                                 [self = shared_from_this(), sent](asio::error_code error, std::size_t more) {
                                     if (!error) self->writeFrom(sent + more);
                                 });
    }

    // The login's patience: for a whole request to arrive, and for each piece of the reply to be taken.
    void renewDeadline() {
        deadline_.expires_after(owner_.intake_.limits().loginPatience);
        // Held weakly, or the timer would keep a finished connection open until the patience ran
        // out.
        deadline_.async_wait([exchange = weak_from_this()](asio::error_code error) {
            if (const auto self = exchange.lock(); self && !error) self->socket_.close(error);
        });
    }

    tcp::socket socket_;
    asio::steady_timer deadline_;
    HttpSockets& owner_;
    std::unique_ptr<Intake::Place> place_;
    std::string network_;
    std::string request_;
    Reply reply_;
};

HttpSockets::HttpSockets(const std::string& address, int port, const IntakeLimits& limits, Responder responder)
    : responder_(std::move(responder)), intake_(limits), acceptor_(network_.get_executor(), address, port, "HTTP") {}

HttpSockets::~HttpSockets() {
    // The network stops first, so no further request reaches the workers while they finish.
    for (asio::thread_pool* pool : {&network_, &workers_}) {
        pool->stop();
        pool->join();
    }
}

void HttpSockets::start() {
    acceptor_.start([this](tcp::socket socket) {
        asio::error_code error;
        const asio::ip::address from = socket.remote_endpoint(error).address();
        // The temporary pointer goes at the end of this line; the steps begun in start() keep the
        // exchange alive.
        if (!error) std::make_shared<Exchange>(std::move(socket), *this)->start(from);
    });
}

} // namespace orvane::server
