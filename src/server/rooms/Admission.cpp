/*
 * Decides which name a player may use and hands out tickets that carry the resulting identity. A
 * guest's nickname is guarded by a claim: KeyFor checks it when a ticket is issued, Hold creates
 * or extends it, and Release lets it run out. Claims and request times are shared between threads
 * under one mutex, and outdated ones are removed whenever they are next looked through.
 */
#include "server/rooms/Admission.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace zt::server {
namespace {

using namespace std::chrono_literals;

/// "n_l:NAME:LETTERS"
std::string_view NameInUserId(std::string_view userId) {
    // In "n_l:NAME:LETTERS" the first colon is at 3 and the last at 8, so four characters from
    // position 4 are taken. Searching for the last colon keeps any colon inside the name.
    const auto start = userId.find(':') + 1;
    return userId.substr(start, userId.rfind(':') - start);
}

/// The tags of the accounts that may use an administrator's user id.
constexpr std::array<std::string_view, 2> kStaffTags = {"creator", "dev"};

}  // namespace

std::optional<double> Availability::QueueFor(std::string_view tag) const {
    auto entry = queue.find(tag);
    // The empty tag is only the fallback: with 30 under "" and 0 under "dev", a "dev" player gets
    // 0 and a "Member" gets 30.
    if (entry == queue.end()) entry = queue.find("");
    if (entry == queue.end()) return std::nullopt;
    return entry->second;
}

std::string Identity::Nickname() const {
    return guest ? std::string(wire::kGuestMark) + name : name;
}

std::string Identity::Owner() const {
    // Rests on the key and not on the nickname, so a guest stays the same owner under another
    // name.
    return guest ? "guest " + key : name;
}

Ticket Admission::IssueTicket(std::string_view sessionId, std::string_view nickname, std::string_view guestKey,
                              const std::string& address) {
    // Counted before anything is checked, so refused requests use up the address's allowance too.
    CountRequest(address);
    if (!sessionId.empty()) {
        const auto account = accounts.FindBySession(sessionId);
        // An unknown session is an error and does not fall through to the guest's path, which
        // would quietly turn an account holder into a guest.
        if (!account) throw std::invalid_argument("Your session has expired. Please login again.");
        const bool staff = std::ranges::find(kStaffTags, ToLower(account->tag)) != kStaffTags.end();
        return {tickets.Issue({.name = account->name, .guest = false, .staff = staff}), ""};
    }
    if (availability.level == Availability::Level::AccountsOnly) {
        throw std::invalid_argument("Multiplayer on this server needs an account. Please login.");
    }
    // The mark is removed so that the checks and the claim see the bare name; Identity::Nickname
    // puts it back.
    if (nickname.starts_with(wire::kGuestMark)) nickname.remove_prefix(wire::kGuestMark.size());
    if (!wire::IsValidName(nickname)) throw std::invalid_argument("That nickname cannot be used.");
    const bool isAdministrators = std::ranges::any_of(
        wire::kAdministratorIds, [&](std::string_view id) { return ToLower(NameInUserId(id)) == ToLower(nickname); });
    if (accounts.Find(nickname) || isAdministrators) {
        throw std::invalid_argument("That nickname belongs to an account. Login, or choose another one.");
    }
    const std::string name(nickname);
    std::string key = KeyFor(name, guestKey);
    // Braced initialisers are evaluated from left to right, so the key is copied into the identity
    // before it is moved into the ticket.
    return {tickets.Issue({.name = name, .guest = true, .key = key}), std::move(key)};
}

bool Admission::MayUseNickname(const Identity& identity, std::string_view nickname) {
    if (nickname == identity.Nickname()) return true;
    if (!identity.guest || !nickname.starts_with(wire::kGuestMark)) return false;
    nickname.remove_prefix(wire::kGuestMark.size());
    if (!wire::IsValidName(nickname) || accounts.Find(nickname)) return false;
    // Taken for IsFreeFor, which expects it. This only asks whether the name is free and claims
    // nothing.
    const std::scoped_lock lock(mutex);
    return IsFreeFor(ToLower(nickname), identity.key);
}

bool Admission::MayPlayPublic(const Identity& identity) const {
    return !identity.guest || (availability.level != Availability::Level::AccountsOnly &&
                               availability.level != Availability::Level::PrivateGuests);
}

bool Admission::Hold(const Identity& identity) {
    if (!identity.guest) return true;
    const std::scoped_lock lock(mutex);
    const std::string name = ToLower(identity.name);
    if (!IsFreeFor(name, identity.key)) return false;
    struct Claim& claim = claims[name];
    claim.key = identity.key;
    // Counts connections, so a guest with two of them keeps the name when one ends.
    ++claim.holds;
    return true;
}

void Admission::Release(const Identity& identity, std::chrono::milliseconds seatKept) {
    if (!identity.guest) return;
    const std::scoped_lock lock(mutex);
    const auto claim = claims.find(ToLower(identity.name));
    // A claim that has since passed to another guest's key must not be shortened by the former
    // holder.
    if (claim == claims.end() || claim->second.key != identity.key) return;
    claim->second.holds = std::max(claim->second.holds - 1, 0);
    // Has an effect only once holds is 0, because IsFreeFor removes no claim that is still held.
    claim->second.until = Clock::now() + seatKept;
}

std::string Admission::KeyFor(const std::string& name, std::string_view key) {
    const std::scoped_lock lock(mutex);
    if (!IsFreeFor(ToLower(name), key)) {
        throw std::invalid_argument(std::string(kNicknameInUse));
    }
    const auto claim = claims.find(ToLower(name));
    // The caller's key is kept only if it already holds a live claim. Otherwise a new one is
    // drawn, so nobody can choose a key. No claim is made here; that is left to Hold.
    return claim != claims.end() && !key.empty() && claim->second.key == key ? std::string(key) : RandomToken();
}

bool Admission::IsFreeFor(const std::string& name, std::string_view key) {
    const auto now = Clock::now();
    // Expired claims are dropped before the lookup, so a name becomes free without any timer.
    std::erase_if(claims, [now](const auto& entry) { return entry.second.holds == 0 && entry.second.until < now; });
    const auto claim = claims.find(name);
    return claim == claims.end() || claim->second.key == key;
}

void Admission::CountRequest(const std::string& address) {
    const std::scoped_lock lock(mutex);
    const auto now = Clock::now();
    // Sweeps every address and not just this one, so that addresses which stay away do not pile up
    // in the map.
    for (auto next = requests.begin(); next != requests.end();) {
        std::erase_if(next->second, [now](auto time) { return now - time > 1min; });
        next = next->second.empty() ? requests.erase(next) : std::next(next);
    }
    std::vector<Clock::time_point>& recent = requests[address];
    // With a limit of 30, the 31st request within a minute throws. It is not recorded, so being
    // refused does not lengthen the wait.
    if (recent.size() >= limits.ticketsPerMinute) throw Busy();
    recent.push_back(now);
}

}  // namespace zt::server
