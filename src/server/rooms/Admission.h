#pragma once

#include "server/Accounts.h"
#include "server/Vouchers.h"

namespace zt::server {

/// Who a room connection belongs to.
struct Identity {
    std::string name;  ///< The account's name, or a guest's nickname without its mark.
    bool guest = true;

    std::string Nickname() const;
};

/// Carries a player's identity from the backend, which has a protected connection, to the room service, which has not.
class Admission {
public:
    explicit Admission(Accounts& accounts) : accounts(accounts) {}

    /// A ticket for the session's account or, without a session, for a guest. Throws `std::invalid_argument` with a
    /// text for the player.
    std::string IssueTicket(std::string_view sessionId, std::string_view nickname);
    std::optional<Identity> Redeem(const std::string& ticket) { return tickets.Redeem(ticket); }

    /// An account holder goes by the account's name; a guest by the mark and any name that is no account's.
    bool MayUseNickname(const Identity& identity, std::string_view nickname);

private:
    Accounts& accounts;
    Vouchers<Identity> tickets;
};

}  // namespace zt::server
