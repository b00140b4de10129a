#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace orvane::server {

// A wrong password costs its account a try and its caller's network another; tries come back with time. A login that
// finds either without one is postponed before any hashing, so guessing slows down only what it aims at and where it
// comes from. Sign-ups, which hash too, are rationed by network alike. CentralServer owns it; safe on any thread.
class LoginThrottle {
public:
    // A login under way. Unless it fails, it gives its tries back.
    class Attempt {
    public:
        Attempt(const Attempt&) = delete;
        ~Attempt();
        void fail() { failed_ = true; }

    private:
        friend LoginThrottle;
        Attempt(LoginThrottle& throttle, std::string account, std::string network)
            : throttle_(throttle), account_(std::move(account)), network_(std::move(network)) {}

        LoginThrottle& throttle_;
        std::string account_;
        std::string network_;
        bool failed_ = false;
    };

    // Takes a try from both; refuses with a Postponement when either has none.
    Attempt begin(int accountId, const std::string& network);
    // Takes one of the network's sign-ups, for good; refuses with a Postponement when it has none.
    void signUp(const std::string& network);

private:
    using Clock = std::chrono::steady_clock;

    struct Bucket {
        double tries;
        Clock::time_point updated;
    };
    struct Kind {
        static constexpr std::size_t kFewestSwept = 4096;

        double tries;                // at most, and at first
        std::chrono::seconds refill; // for one try to come back
        std::map<std::string, Bucket> buckets;
        // Buckets that are full again are dropped once there are this many, or twice as many as were left last time.
        std::size_t sweepAbove = kFewestSwept;

        Bucket& refilled(const std::string& key, Clock::time_point now);
        void sweep(Clock::time_point now);
    };

    std::mutex mutex_;
    Kind accounts_{5, std::chrono::seconds(20)};
    Kind networks_{20, std::chrono::seconds(3)}; // a household or an office may share one
    Kind signUps_{10, std::chrono::seconds(60)};
};

} // namespace orvane::server
