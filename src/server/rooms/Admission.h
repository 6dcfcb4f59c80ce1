#pragma once

#include <chrono>
#include <map>
#include <mutex>

#include "server/Accounts.h"
#include "server/Vouchers.h"

namespace zt::server {

/// What a guest reads whose nickname another holds.
constexpr std::string_view kNicknameInUse = "Another player is using that nickname. Choose another one.";

/// Who may play on this server, as the backend tells the game and the room service enforces.
struct Availability {
    enum class Level : std::uint8_t {
        Everyone,       ///< The game shows no sessions.
        AccountsOnly,   ///< Guests are sent to login.
        PrivateGuests,  ///< Guests may play in private rooms only.
        Authenticated,  ///< Everyone, each showing a session or a guest's name.
    };

    bool enabled = true;
    Level level = Level::Authenticated;
    std::string message;  ///< Empty for the usual one.
    bool cooperative = true;
    /// Seconds of the priority queue, by the player's tag ("Normal" without a session, "Member" for an account
    /// without a tag); a tag that is missing takes the entry under the empty text, and without that there is no queue.
    std::map<std::string, double, std::less<>> queue;

    std::optional<double> QueueFor(std::string_view tag) const;
};

/// How much one address may ask of the service: enough for a school's players behind one router, and far from enough
/// to fill it.
struct AddressLimits {
    std::size_t ticketsPerMinute = 30;
    int connections = 64;
    int strangers = 8;  ///< Connections that have not said who they are yet.
};

/// Who a room connection belongs to.
struct Identity {
    std::string name;  ///< The account's name, or a guest's nickname without its mark.
    bool guest = true;
    std::string key;     ///< A guest's secret, which holds its name; empty for an account.
    bool staff = false;  ///< May use an administrator's user id.

    std::string Nickname() const;
    /// Who may come back to a kept seat: the account, or the holder of the guest's key.
    std::string Owner() const;
};

/// What the backend hands a player for the room service.
struct Ticket {
    std::string ticket;
    std::string guestKey;  ///< Empty for an account.
};

/// Carries a player's identity from the backend, which has a protected connection, to the room service, which has not.
/// Safe to share between threads.
class Admission {
public:
    Admission(Accounts& accounts, Availability availability, AddressLimits limits = {})
        : accounts(accounts), availability(availability), limits(limits) {}

    /// A ticket for the session's account or, without a session, for a guest: a guest's name is his alone while he
    /// plays and a little after, and only the key that his ticket came with wins it back. Throws
    /// `std::invalid_argument` with a text for the player, and `Busy` when `address` has asked for too many.
    Ticket IssueTicket(std::string_view sessionId, std::string_view nickname, std::string_view guestKey,
                       const std::string& address);
    std::optional<Identity> Redeem(const std::string& ticket) { return tickets.Redeem(ticket); }

    /// An account holder goes by the account's name; a guest by the mark and any name that is no account's, and that
    /// no other guest holds.
    bool MayUseNickname(const Identity& identity, std::string_view nickname);
    /// A guest cannot play public rooms where the server wants a login for them.
    bool MayPlayPublic(const Identity& identity) const;

    /// The room service holds a guest's name while a connection of his lives, and false when another guest holds it.
    bool Hold(const Identity& identity);
    /// One who dropped out keeps his name for as long as his seat is kept.
    void Release(const Identity& identity, std::chrono::milliseconds seatKept);

    const Availability& Settings() const { return availability; }
    const AddressLimits& Limits() const { return limits; }

private:
    using Clock = std::chrono::steady_clock;
    struct Claim {
        std::string key;
        int holds = 0;
        Clock::time_point until;
    };

    /// The key, if it holds the name, or a new one; throws when another guest holds it.
    std::string KeyFor(const std::string& name, std::string_view key);
    /// Takes a name in lower case. The mutex is held.
    bool IsFreeFor(const std::string& name, std::string_view key);
    void CountRequest(const std::string& address);

    Accounts& accounts;
    const Availability availability;
    const AddressLimits limits;
    Vouchers<Identity> tickets;
    std::mutex mutex;
    std::map<std::string, struct Claim> claims;                      ///< By the guest's name in lower case.
    std::map<std::string, std::vector<Clock::time_point>> requests;  ///< The tickets of the last minute, by address.
};

}  // namespace zt::server
