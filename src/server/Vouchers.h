/*
 * Issue files the content under a fresh random token, and Redeem takes it out again by that token.
 * Both work on one map under one mutex.
 */
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "server/Busy.h"
#include "server/Crypto.h"

namespace zt::server {

/// Random tokens that each stand for a `T` once, for a short while. Safe to share between threads.
template <class T>
class Vouchers {
public:
    std::string Issue(T content) {
        const std::scoped_lock lock(mutex);
        const auto now = Clock::now();
        // Expired vouchers go first, so that only live ones count towards the limit.
        std::erase_if(open, [now](const auto& entry) { return entry.second.expiry < now; });
        if (open.size() >= kMaxOpen) throw Busy();
        return open.emplace(RandomToken(), Voucher{std::move(content), now + kLifetime}).first->first;
    }

    std::optional<T> Redeem(const std::string& token) {
        const std::scoped_lock lock(mutex);
        // The entry leaves the map before its expiry is looked at, so a second call with the same
        // token finds nothing, even when two threads race.
        auto entry = open.extract(token);
        if (!entry || entry.mapped().expiry < Clock::now()) return std::nullopt;
        return std::move(entry.mapped().content);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kLifetime{60};
    static constexpr std::size_t kMaxOpen = 10'000;

    struct Voucher {
        T content;
        Clock::time_point expiry;
    };

    std::mutex mutex;
    std::unordered_map<std::string, Voucher> open;
};

}  // namespace zt::server
