/*
 * Slows repeated failed sign-ins with two maps of failure records, one by address and one by
 * lower-cased account name, both under one mutex. Wait only reads them and Fail adds to both, so a
 * caller asks Wait before checking a secret and reports a failure afterwards. Nothing here clears
 * a record on success; it lapses with time.
 */
#include "server/LoginLimits.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace zt::server {
namespace {

using namespace std::chrono_literals;

constexpr int kFreeFailuresOfAddress = 5;
/// More, since they add up from everyone who mistypes a name.
constexpr int kFreeFailuresOfAccount = 10;
constexpr auto kFirstDelay = 1s;
constexpr auto kLongestDelay = 60s;
// 1 s doubled six times is 64 s, the first step past the longest delay. The cap also keeps the
// shift in WaitFor small.
constexpr int kDoublingsToLongest = 6;
/// A record without a new failure for this long is forgotten.
constexpr auto kMemory = 15min;
/// Beyond this many, new keys go unrecorded rather than let a flood of addresses take the memory.
constexpr std::size_t kMostRecords = 100'000;

}  // namespace

// The delay runs from the last failure, so time already passed counts. With 5 free failures, the
// 5th brings 1 s, the 8th 8 s, and the 11th 64 s cut to 60 s.
LoginLimits::Clock::duration LoginLimits::WaitFor(const Records& records, const std::string& key, int freeFailures,
                                                  Clock::time_point now) {
    const auto found = records.find(key);
    if (found == records.end() || found->second.failures < freeFailures || now - found->second.last > kMemory) {
        return Clock::duration::zero();
    }
    const int doublings = std::min(found->second.failures - freeFailures, kDoublingsToLongest);
    const Clock::duration delay = std::min<Clock::duration>(kFirstDelay * (1 << doublings), kLongestDelay);
    return std::max(Clock::duration::zero(), found->second.last + delay - now);
}

LoginLimits::Clock::duration LoginLimits::Wait(const std::string& address, const std::string& account,
                                               Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    const Clock::duration own = WaitFor(byAddress, address, kFreeFailuresOfAddress, now);
    const auto record = byAddress.find(address);
    // The account's record counts only for an address that has a remembered failure of its own.
    const bool hasFailed = record != byAddress.end() && now - record->second.last <= kMemory;
    const Clock::duration ofAccount =
        hasFailed ? WaitFor(byAccount, ToLower(account), kFreeFailuresOfAccount, now) : Clock::duration::zero();
    return std::max(own, ofAccount);
}

void LoginLimits::Fail(const std::string& address, const std::string& account, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    Note(byAddress, address, now);
    Note(byAccount, ToLower(account), now);
}

// Expired records are swept out only when the map is full. If it is still full, a new key is
// dropped, while known keys go on counting.
void LoginLimits::Note(Records& records, const std::string& key, Clock::time_point now) {
    if (records.size() >= kMostRecords) {
        std::erase_if(records, [now](const auto& entry) { return now - entry.second.last > kMemory; });
    }
    auto found = records.find(key);
    if (found == records.end()) {
        if (records.size() >= kMostRecords) return;
        found = records.emplace(key, Record{}).first;
    }
    Record& record = found->second;
    if (now - record.last > kMemory) record.failures = 0;
    ++record.failures;
    record.last = now;
}

}  // namespace zt::server
