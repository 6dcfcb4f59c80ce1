#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zt::server {

/// Failed sign-ins of late, by the caller's address and by account. Each gets a few failures free; after those,
/// every try must wait a delay that doubles with each further failure, and is turned away before its secret is
/// checked, which costs a guesser his speed and leaves the hashing to honest callers. An account's limit holds back
/// only the addresses that have failed themselves, so that its owner still gets in while others guess at it.
/// Safe to share between threads.
class LoginLimits {
public:
    using Clock = std::chrono::steady_clock;

    /// How long the caller must wait before this try would be heard; zero when it may go ahead.
    Clock::duration Wait(const std::string& address, const std::string& account, Clock::time_point now = Clock::now());
    void Fail(const std::string& address, const std::string& account, Clock::time_point now = Clock::now());

private:
    struct Record {
        int failures = 0;
        Clock::time_point last;
    };
    using Records = std::unordered_map<std::string, Record>;

    static Clock::duration WaitFor(const Records& records, const std::string& key, int freeFailures,
                                   Clock::time_point now);
    static void Note(Records& records, const std::string& key, Clock::time_point now);

    std::mutex mutex;
    Records byAddress;
    Records byAccount;
};

}  // namespace zt::server
