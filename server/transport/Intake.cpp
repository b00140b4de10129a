/*
 * Limits how many connections one network may hold and how many may be logging in at once. admit()
 * gives out a Place that counts itself on creation and uncounts itself on destruction. When the
 * logins are full, the place that has waited longest is closed for the newcomer. Nothing is
 * locked, so an intake and its places belong on one thread.
 */
#include "server/transport/Intake.h"

#include <algorithm>

namespace orvane::server {

// Shared by the intake and its places, so a place that outlives the intake can still uncount
// itself.
struct Intake::Counts {
    std::map<std::string, int> perNetwork;
    int loggingIn = 0;
    std::list<Place*> waiting; // oldest first
};

void IntakeLimits::fitWithin(long long descriptors) {
    constexpr long long kPorts = 2, kSmallest = 16;
    // Only ever lowers the limit: 1024 descriptors allow 256 logins, while 40 would give 10 and
    // are raised to 16.
    loggingIn = static_cast<int>(std::min<long long>(loggingIn, std::max(kSmallest, descriptors / (2 * kPorts))));
}

std::string networkOf(const asio::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    // Clears the lower 8 of 16 bytes, so all addresses of one /64 share a count.
    std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
    return asio::ip::make_address_v6(bytes).to_string() + "/64";
}

Intake::Intake(const IntakeLimits& limits) : limits_(limits), counts_(std::make_shared<Counts>()) {}

std::unique_ptr<Intake::Place> Intake::admit(const asio::ip::address& from, std::function<void()> close) {
    std::string network = networkOf(from);
    // Checked first, so a network at its own limit cannot push out somebody else's connection.
    if (const auto found = counts_->perNetwork.find(network);
        found != counts_->perNetwork.end() && found->second >= limits_.perAddress)
        return nullptr;
    if (counts_->loggingIn >= limits_.loggingIn) {
        if (counts_->waiting.empty()) return nullptr;
        Place& oldest = *counts_->waiting.front();
        // Frees the login count at once, since the closed connection may be destroyed only later;
        // its destructor's leave() then changes nothing.
        oldest.leave();
        const std::function<void()> closeOldest = std::move(oldest.close_); // which may destroy the place
        closeOldest();
    }
    return std::unique_ptr<Place>(new Place(counts_, std::move(network), std::move(close)));
}

Intake::Place::Place(std::shared_ptr<Counts> counts, std::string network, std::function<void()> close)
    : counts_(std::move(counts)), network_(std::move(network)), close_(std::move(close)) {
    ++counts_->perNetwork[network_];
    ++counts_->loggingIn;
    isCounted_ = true;
    waiting_ = counts_->waiting.insert(counts_->waiting.end(), this);
    isWaiting_ = true;
}

Intake::Place::~Place() {
    leave();
    // The network's count lasts until destruction, so connections that have logged in still weigh
    // on perAddress.
    if (const auto found = counts_->perNetwork.find(network_); --found->second == 0) counts_->perNetwork.erase(found);
}

void Intake::Place::leave() {
    stopWaiting();
    if (std::exchange(isCounted_, false)) --counts_->loggingIn;
}

void Intake::Place::hold() {
    stopWaiting();
}

void Intake::Place::yield() {
    // Joins the end of the queue as the newest, and only while still counted as logging in.
    if (isCounted_ && !std::exchange(isWaiting_, true))
        waiting_ = counts_->waiting.insert(counts_->waiting.end(), this);
}

void Intake::Place::stopWaiting() {
    // List iterators stay valid while other places come and go, so waiting_ can be kept for this.
    if (std::exchange(isWaiting_, false)) counts_->waiting.erase(waiting_);
}

} // namespace orvane::server
