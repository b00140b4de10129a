#pragma once

#include <asio/ip/address.hpp>

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace orvane::server {

// How many connections a port takes in, as an operator would set it.
struct IntakeLimits {
    int perAddress = 64;  // on each port, logged in or not, from one address (an IPv6 address's /64)
    int loggingIn = 1024; // on each port, connections that have not yet shown who they are
    std::chrono::milliseconds loginPatience = std::chrono::seconds(10);

    // Lowers the limits so that both ports' newcomers together hold at most half of `descriptors`.
    void fitWithin(long long descriptors);
};

// The network an address belongs to, as the limits count it: an IPv4 address, or an IPv6 address's /64.
std::string networkOf(const asio::ip::address& address);

// Counts one port's connections by address, and those still logging in. When the latter are at their limit, a newcomer
// takes the place of the oldest of them, so that a crowd of silent peers costs a real player nothing. Used on one
// thread; a listener owns it, and its places may outlive it.
class Intake {
    struct Counts;

public:
    // A connection's share of the intake, given up when it is destroyed.
    class Place {
    public:
        Place(const Place&) = delete;
        ~Place();
        // Has logged in: no longer counts among those logging in.
        void leave();
        // Is past the part where it can be closed for a newcomer, but still counts.
        void hold();
        // May be closed for a newcomer again, as the newest of those that may.
        void yield();
        bool isLoggingIn() const { return isCounted_; }

    private:
        friend Intake;
        Place(std::shared_ptr<Counts> counts, std::string network, std::function<void()> close);
        void stopWaiting();

        std::shared_ptr<Counts> counts_;
        std::string network_;
        std::function<void()> close_;
        std::list<Place*>::iterator waiting_;
        bool isWaiting_ = false;
        bool isCounted_ = false;
    };

    explicit Intake(const IntakeLimits& limits);

    const IntakeLimits& limits() const { return limits_; }
    // Null when the connection is to be closed at once. `close` may be called later, from a newcomer's admission, to
    // make way for it.
    std::unique_ptr<Place> admit(const asio::ip::address& from, std::function<void()> close);

private:
    IntakeLimits limits_;
    std::shared_ptr<Counts> counts_;
};

} // namespace orvane::server
