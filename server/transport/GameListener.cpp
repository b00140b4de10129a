/*
 * Runs each game connection as a loop of asynchronous steps: wait for bytes, read them, cut out
 * frames, hand each to the dispatcher, then wait again. Replies take a separate path through two
 * buffers, one being written and one filling up. A single timer serves in turn as login limit,
 * silence limit and linger before closing. All failures lead to end(), which takes the connection
 * out of the listener's set and gives back its intake place.
 */
#include "server/transport/GameListener.h"

#include "game/framework/net/ByteBuffer.h"
#include "game/framework/net/Message.h"
#include "server/Dispatcher.h"
#include "server/transport/Peer.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

#include <algorithm>

namespace orvane::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kSilenceLimit = 60s; // a game sends a heartbeat every 5 s
constexpr auto kLinger = 1s;
// Tested before a frame is added, so the backlog can pass it by one frame: at exactly 1048576
// bytes another is still taken, at 1048577 the connection closes.
constexpr std::size_t kMaxUnsentBytes = 1 << 20;
// A buffer that has served its frames is let go once it has grown past this.
constexpr int kKeptBufferBytes = 1024;

} // namespace

class GameListener::Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, GameListener& listener)
        : socket_(std::move(socket)), deadline_(socket_.get_executor()), listener_(listener) {}

    // Takes its place in the intake, or ends at once when there is none.
    void start(const asio::ip::address& from) {
        // The connection owns the place and the place owns this callback, so a strong pointer here
        // would keep all of them alive for good.
        place_ = listener_.intake_.admit(from, [connection = weak_from_this()] {
            if (const auto self = connection.lock()) self->end();
        });
        if (!place_) return end();
        endIn(listener_.intake_.limits().loginPatience); // frames before the login do not extend it
        read();
    }

    void send(std::string frame) override {
        if (closing_) return;
        if (unsent_.size() > kMaxUnsentBytes) return close(); // the peer does not read
        unsent_ += frame;
        // While a write is under way the frame just waits in unsent_, and the write's handler
        // picks it up. Two overlapping writes could mix their bytes.
        if (sending_.empty()) write();
    }

    void close() override {
        // Frames already queued still get up to kLinger to leave, while send() drops new ones.
        // Only the first call sets the timer, so repeated calls do not prolong the wait.
        if (!std::exchange(closing_, true)) endIn(kLinger);
    }

    bool isIdle() const {
        asio::error_code ignored;
        return closing_ || (sending_.empty() && !serving_ && socket_.available(ignored) == 0);
    }

private:
    // Waiting and reading are apart so that no byte is ever out of isIdle()'s sight.
    void read() {
        socket_.async_wait(tcp::socket::wait_read, [this, self = shared_from_this()](asio::error_code error) {
            if (error) return end();
            // At the end of the stream nothing is available, yet read_some needs at least one byte
            // of room to report it.
            makeRoom(std::max<std::size_t>(socket_.available(error), 1));
            const int position = received_.getPosition();
            const auto room = asio::buffer(received_.getBuffer() + position, received_.remaining());
            // Readiness can be a false alarm. Without this, read_some would then block the thread
            // that serves all connections; so would_block counts as zero bytes read.
            socket_.non_blocking(true, error);
            received_.setPosition(position + static_cast<int>(socket_.read_some(room, error)));
            if (error && error != asio::error::would_block) return end();
            received_.flip();
            serveNextFrame();
        });
    }

    // One frame per turn, so that a peer with a full buffer does not keep the others waiting.
    void serveNextFrame() {
        if (closing_) return;
        const auto request = Message::cut(received_);
        // Stays true between the posted turns, so isIdle() does not overlook frames that have left
        // the socket but still lie in received_.
        serving_ = request != nullptr;
        if (!request) return awaitMoreBytes();

        if (!place_->isLoggingIn()) endIn(kSilenceLimit);
        listener_.dispatcher_.onFrame(*this, *request);
        // onFrame() may have led to end(), which resets place_, so this test must come before
        // place_ is used again.
        if (closing_) return;
        // The dispatcher has just logged the player in: the place stops counting as a login, and
        // the silence limit replaces the login's patience.
        if (place_->isLoggingIn() && playerId != kAnonymous) {
            place_->leave();
            endIn(kSilenceLimit);
        }
        asio::post(socket_.get_executor(), [self = shared_from_this()] { self->serveNextFrame(); });
    }

    void awaitMoreBytes() {
        // peek() needs the buffer still set for reading, so it comes before compact(), which makes
        // it ready to be filled again.
        const bool broken = Message::peek(received_) == Message::Next::Broken;
        received_.compact();
        // A buffer filled to the largest frame size without yielding a frame can never complete
        // one.
        if (broken || received_.getPosition() == Message::kMaxFrameSize) return close();
        if (received_.getPosition() == 0 && received_.getCapacity() > kKeptBufferBytes) received_ = ByteBuffer(0);
        read();
    }

    // The buffer grows with what arrives, up to a whole frame.
    void makeRoom(std::size_t arriving) {
        const int used = received_.getPosition();
        const int needed = static_cast<int>(std::min<std::size_t>(used + arriving, Message::kMaxFrameSize));
        if (needed <= received_.getCapacity()) return;
        // Doubling keeps copies rare: with a capacity of 1000 and 1200 bytes needed it grows to
        // 2000, unless the frame limit is lower.
        ByteBuffer grown(std::min(Message::kMaxFrameSize, std::max(needed, 2 * received_.getCapacity())));
        grown.put(received_.getBuffer(), 0, used);
        received_ = std::move(grown);
    }

    void write() {
        // Takes all waiting frames into one write. asio reads sending_ until the handler runs, so
        // nothing may change it before then.
        sending_ = std::exchange(unsent_, {});
        asio::async_write(socket_, asio::buffer(sending_),
                          [this, self = shared_from_this()](asio::error_code error, std::size_t) {
                              sending_.clear();
                              if (error) return end();
                              if (!unsent_.empty()) write();
                          });
    }

    void endIn(std::chrono::milliseconds delay) {
        // Setting a new expiry cancels the earlier wait, whose handler then sees an error and does
        // nothing.
        deadline_.expires_after(delay);
        deadline_.async_wait([self = shared_from_this()](asio::error_code cancelled) {
            if (!cancelled) self->end();
        });
    }

    // Can run more than once: closing the socket fails the pending wait and write, whose handlers
    // call it again. The erase and reset then do nothing, but onClosed() is called each time. The
    // caller's own shared pointer keeps the object alive past the erase.
    void end() {
        closing_ = true;
        asio::error_code ignored;
        socket_.close(ignored);
        deadline_.cancel();
        listener_.dispatcher_.onClosed(*this);
        listener_.connections_.erase(shared_from_this());
        place_.reset();
    }

    tcp::socket socket_;
    asio::steady_timer deadline_;
    GameListener& listener_;
    std::unique_ptr<Intake::Place> place_;
    ByteBuffer received_{0};
    std::string sending_; // the write under way
    std::string unsent_;
    bool serving_ = false;
    bool closing_ = false;
};

GameListener::GameListener(asio::io_context& io, const std::string& address, int port, Dispatcher& dispatcher,
                           const IntakeLimits& limits)
    : acceptor_(io.get_executor(), address, port, "games"), dispatcher_(dispatcher), intake_(limits) {
    acceptor_.start([this](tcp::socket socket) {
        asio::error_code error;
        const asio::ip::address from = socket.remote_endpoint(error).address();
        if (error) return;
        const auto connection = std::make_shared<Connection>(std::move(socket), *this);
        // Must come before start(), which may call end() at once; the erase there would otherwise
        // miss the connection and it would stay in the set.
        connections_.insert(connection);
        connection->start(from);
    });
}

GameListener::~GameListener() = default;

bool GameListener::isIdle() const {
    return std::ranges::all_of(connections_, [](const auto& connection) { return connection->isIdle(); });
}

} // namespace orvane::server
