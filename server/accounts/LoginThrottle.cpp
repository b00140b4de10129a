/*
 * Rations logins and sign-ups with buckets of tries that refill over time. begin charges an
 * account and a network and returns an Attempt, whose destructor refunds both unless fail was
 * called. One mutex guards the three kinds, and refilled and sweep expect the caller to hold it.
 */
#include "server/accounts/LoginThrottle.h"

#include "server/world/Refusal.h"

#include <algorithm>

namespace orvane::server {
LoginThrottle::Attempt::~Attempt() {
    if (failed_) return;
    const std::scoped_lock lock(throttle_.mutex_);
    for (auto [kind, key] : {std::pair{&throttle_.accounts_, &account_}, {&throttle_.networks_, &network_}}) {
        Bucket& bucket = kind->refilled(*key, Clock::now());
        // Refilling may already have made up for the try. An account that went from 5 to 4 is back
        // at 5 after 20 seconds, and the cap keeps the refund from making it 6.
        bucket.tries = std::min(kind->tries, bucket.tries + 1);
    }
}

LoginThrottle::Attempt LoginThrottle::begin(int accountId, const std::string& network) {
    const std::string account = std::to_string(accountId);
    const Clock::time_point now = Clock::now();
    const std::scoped_lock lock(mutex_);
    Bucket& forAccount = accounts_.refilled(account, now);
    Bucket& forNetwork = networks_.refilled(network, now);
    if (forAccount.tries < 1 || forNetwork.tries < 1) {
        // Knocking at a closed account costs the address too, or one address could keep every account it likes closed.
        forNetwork.tries = std::max(0.0, forNetwork.tries - 1);
        throw Postponement("尝试次数过多，请稍后再试");
    }
    forAccount.tries -= 1;
    forNetwork.tries -= 1;
    return Attempt(*this, account, network);
}

void LoginThrottle::signUp(const std::string& network) {
    const std::scoped_lock lock(mutex_);
    Bucket& bucket = signUps_.refilled(network, Clock::now());
    if (bucket.tries < 1) throw Postponement("注册过于频繁，请稍后再试");
    bucket.tries -= 1;
}

LoginThrottle::Bucket& LoginThrottle::Kind::refilled(const std::string& key, Clock::time_point now) {
    // Sweeping comes before the insertion, since a new bucket is full and would be swept away at
    // once.
    if (buckets.size() > sweepAbove) sweep(now);
    Bucket& bucket = buckets.try_emplace(key, Bucket{tries, now}).first->second;
    const std::chrono::duration<double> elapsed = now - bucket.updated;
    // Tries are fractional: a network with 2 left has 4 after six seconds, at one per three
    // seconds.
    bucket.tries = std::min(tries, bucket.tries + elapsed / refill);
    bucket.updated = now;
    return bucket;
}

void LoginThrottle::Kind::sweep(Clock::time_point now) {
    std::erase_if(buckets, [&](const auto& entry) {
        const std::chrono::duration<double> elapsed = now - entry.second.updated;
        // A full bucket equals a newly made one, so dropping it loses nothing.
        return entry.second.tries + elapsed / refill >= tries;
    });
    sweepAbove = std::max(kFewestSwept, 2 * buckets.size());
}

} // namespace orvane::server
